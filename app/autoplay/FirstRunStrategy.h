#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/AutoplayStrategy.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace app::autoplay {

/// The first-run windows (an age on the keypad, consent as the window offers, the terms accepted)
/// and the close of a full-screen ad that has played.
class FirstRunStrategy : public AutoplayStrategy {
 public:
  /// The buttons it taps, most wanted first. The age it types is the digit key's number.
  static const std::vector<std::string>& Wanted();

  bool Applies(const Screen& screen) const override { return FindTarget(screen).has_value(); }
  void Play(const Screen& screen, Finger& finger) override;

 private:
  /// The most wanted button that a touch at its centre would reach now, with that point.
  std::optional<std::pair<engine::GameObject*, engine::Vector2>> FindTarget(const Screen& screen) const;
};

}  // namespace app::autoplay
