#include "ui/SingleTween.h"

#include <memory>
#include <utility>

namespace ui {

void SingleTween::Start(tween::Tween tween) {
  if (_cachedTween) _cachedTween.Kill();
  _cachedTween = tween;
  std::function<void()> own = tween.GetOnComplete();
  // A weak link: the tween must not keep itself alive through its own callback.
  std::weak_ptr<tween::detail::Core> kept = tween.core();
  tween.OnComplete([this, own = std::move(own), kept] {
    if (own) own();
    if (_cachedTween.core() == kept.lock()) _cachedTween = {};
  });
}

}  // namespace ui
