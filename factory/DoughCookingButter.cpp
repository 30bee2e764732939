/*
 * Plays the butter's use: it tilts and moves over the bowl, slaps at 0.4 seconds, then drops, and
 * the landing reports the use to the phase and hides the piece.
 */
#include "factory/DoughCookingButter.h"

#include "factory/FactoryGamePhaseDoughCooking.h"
#include "tween/Shortcuts.h"

namespace factory {

engine::Routine DoughCookingButter::UsedAnimCoroutine(FactoryGamePhaseDoughCooking& phase) {
  engine::Ref<FactoryGamePhaseDoughCooking> cooking = &phase;
  tween::LocalRotate(transform(), {0, 0, 90}, 0.5f);
  if (engine::Transform* top = phase.TopWp()) tween::Move(transform(), top->position(), 0.5f);
  co_await engine::WaitForSeconds(0.4);
  PlaySfx(Sound);
  co_await engine::WaitForSeconds(0.1);
  // Waits have passed since the call, so the phase is tested again.
  engine::Transform* bottom = cooking ? cooking->BottomWp() : nullptr;
  if (!bottom) co_return;
  tween::Move(transform(), bottom->position(), 0.5f).OnComplete([this, cooking] {
    if (cooking) cooking->Used();
    gameObject().SetActive(false);
  });
}

}  // namespace factory
