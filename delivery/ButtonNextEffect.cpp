/*
 * Repeats a pause and a burst of sideways moves until stopped.
 */
#include "delivery/ButtonNextEffect.h"

#include "tween/Shortcuts.h"

namespace delivery {

void ButtonNextEffect::Launch() {
  if (tween.IsActive()) return;
  nativePositionX = transform().position().x;
  tween = tween::Sequence::Create();
  // With the defaults a cycle is 3 + 6 × 0.2 = 4.2 s. An even loop count ends the burst where it
  // began; an odd one would end it at the offset.
  tween.AppendInterval(delayBetweenEffectSteps)
      .Append(tween::LocalMoveX(transform(), endValue, duration)
                  .SetRelative()
                  .SetEase(ease)
                  .SetLoops(loops, tween::LoopType::Yoyo))
      .SetLoops(-1, tween::LoopType::Restart);
}

void ButtonNextEffect::Stop() {
  if (!tween.IsActive()) return;
  tween.Kill();
  tween = {};
  engine::Vector3 p = transform().position();
  p.x = nativePositionX;
  transform().SetPosition(p);
}

}  // namespace delivery
