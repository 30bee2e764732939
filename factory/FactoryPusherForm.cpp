/*
 * Slides the two pushers between their closed and open x positions, first finishing a slide that
 * is still running.
 */
#include "factory/FactoryPusherForm.h"

#include "tween/Shortcuts.h"

namespace factory {

void FactoryPusherForm::KillTweens() {
  // Passing true completes the tween instead of stopping it midway, so the next slide starts from
  // an end position.
  for (auto* pusher : {_leftPusher.get(), _rightPusher.get()})
    if (pusher) tween::Kill(pusher->transform(), true);
}

void FactoryPusherForm::Show() {
  KillTweens();
  MoveTo(ClosedLeftX, ClosedRightX, CloseTime);
}

void FactoryPusherForm::Hide() {
  KillTweens();
  MoveTo(OpenLeftX, OpenRightX, OpenTime);
}

void FactoryPusherForm::MoveTo(float leftX, float rightX, float time) {
  if (engine::GameObject* left = _leftPusher.get()) tween::LocalMoveX(left->transform(), leftX, time);
  if (engine::GameObject* right = _rightPusher.get()) tween::LocalMoveX(right->transform(), rightX, time);
}

}  // namespace factory
