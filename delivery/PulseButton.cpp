/*
 * Starts an endless yoyo in Awake between the object's current scale and `_power` on each axis.
 */
#include "delivery/PulseButton.h"

#include "tween/Shortcuts.h"

namespace delivery {

void PulseButton::Awake() {
  tween::Scale(transform(), engine::Vector3{_power, _power, _power}, _time)
      .SetEase(tween::Ease::InOutSine)
      .SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace delivery
