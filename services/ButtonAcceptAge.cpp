/*
 * Switches the button's collider and its sprite's opacity together, and passes a press on to the
 * window's Complete.
 */
#include "services/ButtonAcceptAge.h"

#include "services/WindowVerifyAge.h"
#include "ui/UniversalSprite.h"

namespace services {

void ButtonAcceptAge::SetState(bool newValue) {
  SetColliderState(newValue);
  if (ui::UniversalSprite* sprite = _sprite.get()) sprite->SetAlpha(newValue ? 1.0f : 0.5f, 0);
}

void ButtonAcceptAge::ButtonAction() {
  if (auto* window = _window.get()) window->Complete();
}

}  // namespace services
