#pragma once
#include <vector>

#include "engine/Math.h"

namespace tween {

/// An open Catmull-Rom curve through its points, walked at constant speed.
/// Length and walking come from `resolution` straight pieces per segment.
class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  explicit CatmullRomPath(std::vector<engine::Vector3> points, int resolution = 10);

  /// Length of the subdivided curve.
  float Length() const { return length_; }
  /// The point at this share of the length (0 the first point, 1 the last).
  engine::Vector3 PointAt(float fraction) const;
  const std::vector<engine::Vector3>& points() const { return points_; }

 private:
  engine::Vector3 OnSegment(size_t segment, float u) const;

  std::vector<engine::Vector3> points_;
  int resolution_ = 10;
  std::vector<float> cumulative_;  // length at the end of each piece, segment after segment
  float length_ = 0;
};

}  // namespace tween
