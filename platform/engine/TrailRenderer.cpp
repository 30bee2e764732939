/*
 * Records where an object has been: LateUpdate drops expired points, then appends the current
 * position, so points_ stays oldest first.
 */
#include "engine/TrailRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

std::vector<Vector3> TrailRenderer::positions() const {
  std::vector<Vector3> out;
  out.reserve(points_.size());
  for (const Point& p : points_) out.push_back(p.position);
  return out;
}

void TrailRenderer::LateUpdate() {
  double now = Time::time();
  std::erase_if(points_, [&](const Point& p) { return now - p.at > time; });
  Vector3 at = transform().position();
  // At rest nothing is added until the last point expires.
  if (points_.empty() || !(points_.back().position == at)) points_.push_back({at, now});
}

}  // namespace engine
