#pragma once
#include <memory>

#include "tween/Tween.h"

namespace ui {

/// Keeps at most one tween alive: a new one kills the one kept before.
class SingleTween {
 public:
  /// Kills the kept tween without completing it and keeps this one; its own completion
  /// action still runs, and the holder then forgets it.
  void Start(tween::Tween tween);

 private:
  // Shared with the completion action, which may outlive the holder.
  std::shared_ptr<tween::Tween> _cachedTween = std::make_shared<tween::Tween>();
};

}  // namespace ui
