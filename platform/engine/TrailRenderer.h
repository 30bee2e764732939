#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

/// A trail behind a moving object: the world positions it passed through in the last
/// `time` seconds, while its object is active. Headless it only keeps those points.
class TrailRenderer : public Behaviour {
 public:
  /// Seconds a point stays on the trail.
  float time = 0.5f;

  /// Removes every point at once.
  void Clear() { points_.clear(); }
  /// The points now on the trail, oldest first.
  std::vector<Vector3> positions() const;

  void LateUpdate() override;
  void OnDisable() override { points_.clear(); }

 private:
  struct Point {
    Vector3 position;
    double at;
  };
  std::vector<Point> points_;
};

}  // namespace engine
