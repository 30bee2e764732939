#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/FactoryDoughStrategy.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

/// Plays as a child would, through the simulated input only: it looks at the buttons the
/// player can see and tap now (by their object names), picks the first one it wants, and
/// taps it, with a short pause between taps. It answers the first-run windows: an age on
/// the keypad, consent as the window offers, the terms accepted.
class Autoplay {
 public:
  /// The buttons it taps, most wanted first. The age it types is the digit key's number.
  static const std::vector<std::string>& Wanted();

  explicit Autoplay(double pauseSeconds = 0.5);

  /// Called once per frame by the app's loop: presses, releases a frame later, then waits.
  void Update(engine::World& world);

  /// Names of the buttons tapped so far, in order.
  const std::vector<std::string>& taps() const { return _taps; }

 private:
  /// The most wanted button that a touch at its centre would reach now, with that point.
  std::optional<std::pair<engine::GameObject*, engine::Vector2>> FindTarget(engine::World& world) const;
  /// Starts the move: a tap presses now; a drag presses and then slides over the next frames.
  void Begin(const autoplay::FactoryMove& move);
  /// One frame of a drag under way; true while it goes on.
  bool StepDrag(double now);

  /// Frames a drag takes from its object to its target.
  static constexpr int DragFrames = 10;

  double _pauseSeconds;
  double _nextActionAt = 0;
  std::optional<engine::Vector2> _pressedAt;
  autoplay::FactoryDoughStrategy _factory;
  std::optional<autoplay::FactoryMove> _drag;
  int _dragFrame = 0;
  std::vector<std::string> _taps;
};

}  // namespace app
