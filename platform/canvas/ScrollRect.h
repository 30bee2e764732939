#pragma once
#include "canvas/RectTransform.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace canvas {

/// A viewport (this object's rectangle) over a taller or wider content rectangle.
/// Positions are normalised: vertical 1 shows the top, horizontal 0 the left.
/// The content is authored with its top left at the viewport's top left for (0, 1).
class ScrollRect : public engine::Behaviour {
 public:
  engine::Ref<RectTransform> content;
  bool vertical = true;
  bool horizontal = false;

  float verticalNormalizedPosition() const { return vertical_; }
  void SetVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const { return horizontal_; }
  void SetHorizontalNormalizedPosition(float h);

  /// Raised with (horizontal, vertical) when either position changes.
  engine::Event<engine::Vector2> onValueChanged;

 private:
  void Apply();
  float vertical_ = 1;
  float horizontal_ = 0;
};

/// Stacks the active children with a rectangle top-down from this rectangle's top edge,
/// `spacing` apart, at every late update (or on Rebuild). With `fitHeight` this rectangle
/// takes the stack's height.
class VerticalStack : public engine::Behaviour {
 public:
  float spacing = 0;
  float paddingTop = 0;
  bool fitHeight = false;

  void Rebuild();
  /// The stack's height after the last Rebuild.
  float contentHeight() const { return height_; }

  void LateUpdate() override { Rebuild(); }

 private:
  float height_ = 0;
};

}  // namespace canvas
