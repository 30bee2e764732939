/*
 * Runs one scale loop whose tween handle also serves as the running flag. Launch ignores a second
 * call, which would otherwise save a half-grown scale as the native one.
 */
#include "delivery/Bubble.h"

#include "tween/Shortcuts.h"

namespace delivery {

void Bubble::Launch() {
  if (tweener.IsActive()) return;
  nativeScale = transform().localScale();
  tweener = tween::Scale(transform(), endValue, duration).SetEase(ease).SetLoops(loops, tween::LoopType::Yoyo);
}

void Bubble::Stop() {
  if (!tweener.IsActive()) return;
  tweener.Kill();
  tweener = {};
  transform().SetLocalScale(nativeScale);
}

}  // namespace delivery
