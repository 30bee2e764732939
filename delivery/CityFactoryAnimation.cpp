/*
 * Runs an endless squash after a start delay: the height eases to 0.98, then back to 1 as the
 * smoke plays. With timeRange 0.8 a full cycle takes 1.6 s.
 */
#include "delivery/CityFactoryAnimation.h"

#include "tween/Shortcuts.h"

namespace delivery {

namespace {
// The tween takes a whole vector, so x and z are copied from the current scale.
tween::Tween ScaleY(engine::Transform& t, float y, float time) {
  engine::Vector3 s = t.localScale();
  s.y = y;
  return tween::Scale(t, s, time);
}
}  // namespace

engine::Routine CityFactoryAnimation::Animate() {
  co_await engine::WaitForSeconds(startDelay);
  while (true) {
    ScaleY(transform(), 0.98f, timeRange).SetEase(tween::Ease::InCubic);
    co_await engine::WaitForSeconds(timeRange);
    ScaleY(transform(), 1.0f, timeRange).SetEase(tween::Ease::OutCubic);
    if (engine::ParticleSystem* s = smoke.get()) s->Play();
    co_await engine::WaitForSeconds(timeRange);
  }
}

}  // namespace delivery
