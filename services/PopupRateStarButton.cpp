/*
 * Reports a tapped star's value to the popup, which in star mode answers by calling Show on its
 * stars with the chosen rating. Awake hides the active sprite, and Show fades it in.
 */
#include "services/PopupRateStarButton.h"

#include "core/SpriteRendererExtensions.h"
#include "engine/SpriteRenderer.h"
#include "services/PopupRate.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace services {

void PopupRateStarButton::Awake() {
  AbstractButton::Awake();
  if (auto* star = _activeStar.get()) core::SpriteRendererExtensions::SetAlpha(*star, 0, 0);
}

void PopupRateStarButton::Show(int rateValue) {
  SetColliderState(false);
  auto* star = _activeStar.get();
  // The collider is already off here: with a rating of 3, a star of 4 stops taking taps but stays
  // dark.
  if (!star || rateValue < _rate) return;
  engine::Transform& t = star->transform();
  t.SetLocalScale(engine::Vector3{1.4f, 1.4f, 1.4f});
  tween::Scale(t, 1.0f, 0.3f).SetEase(tween::Ease::InQuart).SetTarget(star);
  core::SpriteRendererExtensions::SetAlpha(*star, 1, 0.3f);
}

void PopupRateStarButton::ButtonAction() {
  if (auto* p = _popupRate.get()) p->Rate(_rate);
}

}  // namespace services
