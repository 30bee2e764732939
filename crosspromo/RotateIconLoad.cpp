/*
 * Starts one endless linear tween; its loops are relative and incremental, so each adds -360
 * degrees to where the last ended.
 */
#include "crosspromo/RotateIconLoad.h"

#include "engine/GameObject.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace plexa::crosspromo {

void RotateIconLoad::Start() {
  tween::LocalRotate(transform(), engine::Vector3{0, 0, -360}, 2.0f, tween::RotateMode::FastBeyond360)
      .SetRelative(true)
      .SetEase(tween::Ease::Linear)
      .SetLoops(-1, tween::LoopType::Incremental)
      .SetTarget(&gameObject());
}

}  // namespace plexa::crosspromo
