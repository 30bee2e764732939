/*
 * Pours a granular ingredient in three timed steps: half a second to tilt and reach the bowl, one
 * second of shaking with the stream on, half a second of fading before it is hidden.
 */
#include "factory/DoughCookingLoose.h"

#include "factory/FactoryGamePhaseDoughCooking.h"
#include "kit/Sprite.h"
#include "kit/Tweens.h"
#include "media/ParticleSystem.h"
#include "tween/Shortcuts.h"

namespace factory {

engine::Routine DoughCookingLoose::UsedAnimCoroutine(FactoryGamePhaseDoughCooking& phase) {
  engine::Ref<FactoryGamePhaseDoughCooking> cooking = &phase;
  tween::LocalRotate(transform(), {0, 0, 45}, 0.5f);
  if (engine::Transform* top = phase.TopWp()) tween::Move(transform(), top->position() + _offset, 0.5f);
  co_await engine::WaitForSeconds(0.5);

  // Loops without end between 45 and 55 degrees, so the kill below is what stops it.
  tween::LocalRotate(transform(), {0, 0, 55}, 0.1f).SetLoops(-1, tween::LoopType::Yoyo);
  if (engine::ParticleSystem* stream = _particles.get()) stream->Play();
  PlaySfx(Sound);
  co_await engine::WaitForSeconds(1);

  if (engine::ParticleSystem* stream = _particles.get()) stream->Stop();
  if (cooking) cooking->Used();
  tween::Kill(transform());
  for (const auto& sprite : _sprites)
    if (sprite) kit::AlphaTo(*sprite, 0, 0.5f);
  co_await engine::WaitForSeconds(0.5);
  gameObject().SetActive(false);
}

}  // namespace factory
