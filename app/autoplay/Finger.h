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
/// stays down until lifted; a drag presses, slides over a few frames and lifts, then pauses. Every touch goes through the simulated input only.
class Finger {
 public:
  explicit Finger(double pauseSeconds) : _pauseSeconds(pauseSeconds) {}

  /// Frames a drag slides over.
  static constexpr int DragFrames = 10;

  /// Lifts a tap's finger or moves a drag on, when one is under way; true while that keeps
  /// the finger busy.
  bool Settle(double now);
  /// Ready for a new touch: no tap or drag pending, the pause after the last one over.
  bool Free(double now) const { return !_tapAt && !_drag && now >= _nextActionAt; }

  /// Presses at the point; the next frame lifts it.
  void Tap(const engine::GameObject& object, engine::Vector2 point);
  /// Puts the finger down and keeps it there.
  void Hold(engine::Vector2 point, double now);
  /// Lifts a held finger; writes how long it was held.
  void Lift(double now);
  bool Holding() const { return _heldAt.has_value(); }
  /// Presses the object at `from` and slides to `to` over the target, lifting there.
  void Drag(const engine::GameObject& object, engine::Vector2 from, const engine::GameObject& target, engine::Vector2 to);

  const std::vector<std::string>& taps() const { return _taps; }

 private:
  double _pauseSeconds;
  double _nextActionAt = 0;
  std::optional<engine::Vector2> _tapAt;
  std::optional<engine::Vector2> _heldAt;
  double _heldSince = 0;
  struct DragMove {
    engine::Vector2 from, to;
    int frame = 0;
  };
  std::optional<DragMove> _drag;
  std::vector<std::string> _taps;
};

}  // namespace app::autoplay
