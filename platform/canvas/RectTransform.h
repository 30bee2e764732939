#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace canvas {

/// The rectangle of a canvas element, in canvas units around its transform's position.
class RectTransform : public engine::Component {
 public:
  engine::Vector2 size{100, 100};
  /// The point of the rectangle at the transform's position (0,0 lower left; 1,1 upper right).
  engine::Vector2 pivot{0.5f, 0.5f};

  float width() const { return size.x; }
  float height() const { return size.y; }
  void SetWidth(float w) { size.x = w; }
  /// Keeps the width (content sizing).
  void SetHeight(float h) { size.y = h; }

  /// The rectangle in the transform's own space.
  engine::Rect rect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  /// The rectangle on the screen in pixels, origin at the bottom left (an overlay canvas
  /// places its root so that world units are pixels).
  engine::Rect ScreenRect() const;
};

}  // namespace canvas
