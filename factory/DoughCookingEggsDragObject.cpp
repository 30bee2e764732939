/*
 * Runs an egg as a swap of sprites by alpha: one in the case, one in the hand, then a cracked egg
 * and a yolk. Dragging and returning switch the first two; the use hands over to the others in
 * timed steps. The phase hears of the use when the yolk lands, not when the egg cracks.
 */
#include "factory/DoughCookingEggsDragObject.h"

#include "factory/FactoryGamePhaseDoughCooking.h"
#include "kit/Sprite.h"
#include "kit/Tweens.h"
#include "tween/Shortcuts.h"

namespace factory {

void DoughCookingEggsDragObject::ShowInCase(bool inCase) {
  if (kit::Sprite* s = _eggInCase.get()) s->SetAlpha(inCase ? 1 : 0);
  if (kit::Sprite* s = _eggInDrag.get()) s->SetAlpha(inCase ? 0 : 1);
}

void DoughCookingEggsDragObject::StartDrag() {
  DoughCookingIngredient::StartDrag();
  ShowInCase(false);
}

void DoughCookingEggsDragObject::GoToOriginPosEnd() {
  DoughCookingIngredient::GoToOriginPosEnd();
  ShowInCase(true);
}

engine::Routine DoughCookingEggsDragObject::UsedAnimCoroutine(FactoryGamePhaseDoughCooking& phase) {
  engine::Ref<FactoryGamePhaseDoughCooking> cooking = &phase;
  if (kit::Sprite* s = _eggInDrag.get()) tween::LocalRotate(s->transform(), {0, 0, 90}, 0.5f);
  if (engine::Transform* top = phase.TopWp()) tween::Move(transform(), top->position(), 0.5f);
  co_await engine::WaitForSeconds(0.5);

  if (kit::Sprite* s = _eggInDrag.get()) kit::AlphaTo(*s, 0, 0.2f);
  if (kit::Sprite* s = _eggCrashed.get()) kit::AlphaTo(*s, 1, 0.2f);
  PlaySfx(Sound);
  co_await engine::WaitForSeconds(0.5);

  // Half a second in all: 0.3 waiting plus 0.2 fading, so the cracked egg is gone just as the
  // yolk's 0.5 second fall ends.
  if (kit::Sprite* s = _eggCrashed.get()) kit::AlphaTo(*s, 0, 0.2f).SetDelay(0.3f);
  kit::Sprite* yolk = _eggYelg.get();
  engine::Transform* bottom = cooking ? cooking->BottomWp() : nullptr;
  if (!yolk || !bottom) co_return;
  kit::AlphaTo(*yolk, 1, 0.2f);
  tween::Move(yolk->transform(), bottom->position(), 0.5f).OnComplete([this, cooking] {
    if (cooking) cooking->Used();
    gameObject().SetActive(false);
  });
}

}  // namespace factory
