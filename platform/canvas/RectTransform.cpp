/*
 * Scales size and offsets by pivot: width 100, scale 2, pivot 0.5 starts 100 left of the position.
 */
#include "canvas/RectTransform.h"

#include <cmath>

#include "engine/Transform.h"

namespace canvas {

engine::Rect RectTransform::ScreenRect() const {
  engine::Vector3 p = transform().position();
  engine::Vector3 s = transform().lossyScale();
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

}  // namespace canvas
