#pragma once

namespace app::autoplay {

class Finger;
class Screen;

/// How the player plays one screen: what it looks for there and what it touches.
class AutoplayStrategy {
 public:
  virtual ~AutoplayStrategy() = default;
  /// Whether this screen is the one showing now.
  virtual bool Applies(const Screen& screen) const = 0;
  /// One frame of play on this screen.
  virtual void Play(const Screen& screen, Finger& finger) = 0;
  /// Another screen took over: let go of whatever this one held.
  virtual void Leave(const Screen&, Finger&) {}
};

}  // namespace app::autoplay
