/*
 * Turns a canvas button into the screen point to press, or into nothing when a press there would
 * not reach it.
 */
#include "app/autoplay/CanvasTap.h"

#include "canvas/Button.h"
#include "canvas/Canvas.h"
#include "canvas/RectTransform.h"
#include "engine/GameObject.h"

namespace app::autoplay {

std::optional<engine::Vector2> CanvasPoint(const engine::GameObject& button) {
  auto* b = button.GetComponent<canvas::Button>();
  auto* rect = button.GetComponent<canvas::RectTransform>();
  if (!b || !rect || !b->interactable || !button.activeInHierarchy()) return std::nullopt;
  const engine::Rect r = rect->ScreenRect();
  const engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
  // The hit test must return this very button at its centre.
  if (canvas::ButtonAt(centre) != b) return std::nullopt;
  return centre;
}

}  // namespace app::autoplay
