#include "ui/SingleTween.h"

#include <utility>

namespace ui {

void SingleTween::Start(tween::Tween tween) {
  if (*_cachedTween) _cachedTween->Kill();
  *_cachedTween = tween;
  std::function<void()> own = tween.GetOnComplete();
  // Weak links: the tween must not keep itself alive through its own action, nor the holder.
  std::weak_ptr<tween::detail::Core> kept = tween.core();
  std::weak_ptr<tween::Tween> slot = _cachedTween;
  tween.OnComplete([own = std::move(own), kept, slot] {
    if (own) own();
    if (auto cached = slot.lock(); cached && cached->core() == kept.lock()) *cached = {};
  });
}

}  // namespace ui
