#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace canvas {

/// Scales a canvas so that its reference resolution fills the screen, matching the
/// width (0), the height (1) or a blend of both.
class CanvasScaler : public engine::Behaviour {
 public:
  engine::Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;

  /// Screen pixels per canvas unit at the current screen size.
  float scaleFactor() const;
};

/// The root of a screen-space overlay canvas: it covers the screen, drawn over the scene
/// in `sortingOrder` (higher on top). Its parent's scale, if any, should be 1.
class Canvas : public engine::Behaviour {
 public:
  int sortingOrder = 0;

  /// Puts the root at the screen centre with the scaler's factor and sizes its rectangle
  /// to the screen. Runs when created and every late update; hit tests refresh too.
  /// Touches on the canvas click its buttons (see ButtonAt).
  void Refresh();
  float scaleFactor() const;

  void Awake() override;
  void LateUpdate() override { Refresh(); }
};

class Button;

/// The topmost raycast target (an enabled image or text with `raycastTarget`) under a
/// screen point in pixels (origin bottom left), over all active canvases; null when none.
engine::GameObject* HitTest(engine::Vector2 screenPoint);
/// The button that a touch at that point would press: the one on the topmost target or
/// its parents; null when the point is blocked by something that is not a button.
Button* ButtonAt(engine::Vector2 screenPoint);

}  // namespace canvas
