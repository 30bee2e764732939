/*
 * Shrinks a window to scale 0 over `time`; with no window, a non-empty `finish` runs before the
 * call returns.
 */
#include "delivery/WindowScale.h"

#include "tween/Shortcuts.h"

namespace delivery {

void ScaleWindowOut(engine::GameObject* window, float time, const tween::EaseFn& ease, std::function<void()> finish) {
  if (!window) {
    if (finish) finish();
    return;
  }
  tween::Scale(window->transform(), 0.0f, time).SetEase(ease).OnComplete(std::move(finish));
}

}  // namespace delivery
