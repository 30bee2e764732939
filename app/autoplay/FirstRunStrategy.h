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

  bool Applies(engine::World& world) const override { return FindTarget(world).has_value(); }
  void Play(engine::World& world, Finger& finger) override;

 private:
  /// The most wanted button that a touch at its centre would reach now, with that point.
  std::optional<std::pair<engine::GameObject*, engine::Vector2>> FindTarget(engine::World& world) const;
};

}  // namespace app::autoplay
