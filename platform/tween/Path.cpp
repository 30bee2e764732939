/*
 * Measures a Catmull-Rom curve into a table of running lengths and uses it to turn a share of the
 * length into a point. The constructor samples OnSegment at even parameter steps; PointAt finds
 * the piece holding the wanted distance and calls OnSegment again within it. This evens out the
 * speed where points are unequally spaced.
 */
#include "tween/Path.h"

#include <algorithm>

namespace tween {

using engine::Vector3;

CatmullRomPath::CatmullRomPath(std::vector<Vector3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  // With fewer than two points the table stays empty and the length 0; PointAt answers such paths
  // before it reaches the table.
  if (points_.size() < 2) return;
  Vector3 prev = points_.front();
  for (size_t s = 0; s + 1 < points_.size(); ++s) {
    for (int j = 1; j <= resolution_; ++j) {
      Vector3 p = OnSegment(s, static_cast<float>(j) / static_cast<float>(resolution_));
      length_ += Vector3::Distance(prev, p);
      cumulative_.push_back(length_);
      prev = p;
    }
  }
}

Vector3 CatmullRomPath::OnSegment(size_t s, float u) const {
  const size_t n = points_.size();
  const Vector3& p1 = points_[s];
  const Vector3& p2 = points_[s + 1];
  // Open ends: mirror the neighbour so the curve leaves and arrives along its first and last chords.
  Vector3 p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
  Vector3 p3 = s + 2 < n ? points_[s + 2] : p2 * 2.0f - p1;
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || fraction <= 0) return points_.front();
  // When all the points coincide the length is 0 and there is nothing to divide.
  if (fraction >= 1 || length_ <= 0) return fraction >= 1 ? points_.back() : points_.front();
  float d = fraction * length_;
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), d);
  if (it == cumulative_.end()) return points_.back();
  size_t piece = static_cast<size_t>(it - cumulative_.begin());
  float start = piece == 0 ? 0.0f : cumulative_[piece - 1];
  float len = *it - start;
  float local = len > 0 ? (d - start) / len : 0.0f;
  // At resolution 10, piece 23 is segment 2, sub-piece 3; halfway through it u is 0.35.
  size_t seg = piece / static_cast<size_t>(resolution_);
  float sub = static_cast<float>(piece % static_cast<size_t>(resolution_));
  return OnSegment(seg, (sub + local) / static_cast<float>(resolution_));
}

}  // namespace tween
