#pragma once
#include <functional>
#include <utility>

#include "tween/Tween.h"

namespace core {

/// The colour and alpha helpers fade linearly and call back when the fade completes.
inline tween::Tween LinearFade(tween::Tween t, std::function<void()> callback) {
  t.SetEase(tween::Ease::Linear);
  if (callback) t.OnComplete(std::move(callback));
  return t;
}

}  // namespace core
