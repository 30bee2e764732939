#pragma once

namespace engine {
class World;
}

namespace app::autoplay {

class Finger;

/// How the player plays one screen: what it looks for there and what it touches.
class AutoplayStrategy {
 public:
  virtual ~AutoplayStrategy() = default;
  /// Whether this screen is the one showing now.
  virtual bool Applies(engine::World& world) const = 0;
  /// One frame of play on this screen.
  virtual void Play(engine::World& world, Finger& finger) = 0;
  /// Another screen took over: let go of whatever this one held.
  virtual void Leave(engine::World&, Finger&) {}
};

}  // namespace app::autoplay
