#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace app::autoplay {

/// The player's one finger: a tap presses now and lifts a frame later, then pauses; a hold
/// stays down until lifted. Every touch goes through the simulated input only.
class Finger {
 public:
  explicit Finger(double pauseSeconds) : _pauseSeconds(pauseSeconds) {}

  /// Frames a drag takes from its object to its target.
  static constexpr int DragFrames = 10;

  /// Lifts a tap's finger or moves a drag on, when one is under way; true while that keeps the finger busy.
  bool Settle(double now);
  /// Ready for a new touch: no tap pending, the pause after the last one over.
  bool Free(double now) const { return !_tapAt && !_drag && !_backDown && now >= _nextActionAt; }

  /// Presses at the point; the next frame lifts it.
  void Tap(const engine::GameObject& object, engine::Vector2 point);
  /// Presses on the object and slides onto the target over the next frames, then lifts.
  void Drag(const engine::GameObject& object, engine::Vector2 from, const engine::GameObject& target, engine::Vector2 to);
  /// Puts the finger down and keeps it there.
  void Hold(engine::Vector2 point, double now);
  /// Lifts a held finger; writes how long it was held.
  void Lift(double now);
  bool Holding() const { return _heldAt.has_value(); }
  /// Presses the device's back key; the next frame lets it go, then the finger pauses.
  void Back();

  const std::vector<std::string>& taps() const { return _taps; }

 private:
  double _pauseSeconds;
  double _nextActionAt = 0;
  std::optional<engine::Vector2> _tapAt;
  struct DragUnderWay {
    engine::Vector2 from, to;
    int frame = 0;
  };
  std::optional<DragUnderWay> _drag;
  bool _backDown = false;
  std::optional<engine::Vector2> _heldAt;
  double _heldSince = 0;
  std::vector<std::string> _taps;
};

}  // namespace app::autoplay
