#pragma once
#include "engine/Math.h"

namespace core {

/// The straight line through two points of different x.
class EquationOfLine {
 public:
  EquationOfLine(engine::Vector2 point1, engine::Vector2 point2) : _point1(point1), _point2(point2) {}

  /// The line's y at x, also outside the two points.
  float GetY(float x) const {
    return _point1.y + (x - _point1.x) * (_point2.y - _point1.y) / (_point2.x - _point1.x);
  }

 private:
  engine::Vector2 _point1;
  engine::Vector2 _point2;
};

}  // namespace core
