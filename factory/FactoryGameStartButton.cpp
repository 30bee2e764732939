/*
 * Takes the button away with a tween and starts the game when that tween completes, while the
 * characters walk off on their own, slower timing.
 */
#include "factory/FactoryGameStartButton.h"

#include "core/KitExtensions.h"
#include "factory/FactoryGameConroller.h"
#include "kit/Sprite.h"
#include "physics/Collider.h"
#include "tween/Shortcuts.h"

namespace factory {

namespace {

void WalkOff(engine::GameObject* character, float dx) {
  if (!character) return;
  engine::Ref<engine::GameObject> walker = character;
  tween::LocalMoveX(character->transform(), character->transform().localPosition().x + dx, 1.5f).OnComplete([walker] {
    if (walker) walker->SetActive(false);
  });
}

}  // namespace

void FactoryGameStartButton::ButtonAction() {
  // Disabled first, so that a second press during the 0.7 s move cannot start the game twice.
  SetColliderState(false);
  engine::Ref<engine::GameObject> self = &gameObject();
  tween::LocalMoveY(transform(), 15, 0.7f).SetEase(tween::Ease::InBack).OnComplete([self] {
    if (auto* controller = FactoryGameConroller::Instance()) controller->StartGame();
    if (self) self->SetActive(false);
  });
  // The offset is added to the current local x: from 3, -20 leads to -17.
  WalkOff(_quilla.get(), -20);
  WalkOff(_mirri.get(), 20);
  if (kit::Sprite* shadow = _buttonShadow.get()) core::KitExtensions::SetAlpha(*shadow, 0, 0.3f);
}

}  // namespace factory
