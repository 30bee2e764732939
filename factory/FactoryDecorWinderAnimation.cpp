/*
 * Starts an endless back-and-forth rotation of one element, or does nothing when none is set.
 */
#include "factory/FactoryDecorWinderAnimation.h"

#include "tween/Shortcuts.h"

namespace factory {

void FactoryDecorWinderAnimation::Start() {
  engine::GameObject* element = _rotatingElement.get();
  if (!element) return;
  // 568 degrees is a full turn plus 208, hence the mode that allows angles beyond 360.
  tween::LocalRotate(element->transform(), {0, 0, WindAngle}, WindTime, tween::RotateMode::FastBeyond360)
      .SetEase(_animCurve)
      .SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace factory
