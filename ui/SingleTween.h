#pragma once
#include "tween/Tween.h"

namespace ui {

/// Keeps at most one tween alive: a new one kills the one kept before.
class SingleTween {
 public:
  /// Kills the kept tween without completing it and keeps this one; its own completion
  /// action still runs, and the holder then forgets it.
  void Start(tween::Tween tween);

 private:
  tween::Tween _cachedTween;
};

}  // namespace ui
