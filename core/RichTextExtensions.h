#pragma once
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "tween/Tween.h"

namespace kit {
class Label;
}

namespace core {

/// One key of a colour gradient: a colour at a time from 0 to 1.
struct GradientColorKey {
  engine::Color color;
  float time = 0;
};

/// Colour, fade and reveal of rich-text labels. Unlike the sprite helpers, the immediate
/// path (`time` <= 0) also calls the callback.
class RichTextExtensions {
 public:
  static tween::Tween SetAlpha(kit::Label& label, float alpha, float time, std::function<void()> completeCallback = {});
  static tween::Tween SetColor(kit::Label& label, engine::Color color, float time,
                               std::function<void()> completeCallback = {});
  static tween::Tween SetMaxVisibleCharacters(kit::Label& label, int count, float time,
                                              std::function<void()> completeCallback = {});
  /// A sequence of colour tweens through the keys, then the callback. A first key at time 0
  /// is set at once; the last key takes whatever is left of `time`.
  static tween::Sequence SetGradientColor(kit::Label& label, const std::vector<GradientColorKey>& gradient, float time,
                                          std::function<void()> completeCallback = {});
};

}  // namespace core
