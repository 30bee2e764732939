#pragma once
#include <optional>
#include <string>

#include "app/autoplay/AutoplayStrategy.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace app::autoplay {

/// One touch the player makes: a tap on an object, or a drag of an object onto another.
struct FactoryMove {
  engine::GameObject* object = nullptr;
  engine::Vector2 from;
  /// Set for a drag: the object it is dropped on, and where.
  engine::GameObject* target = nullptr;
  engine::Vector2 to;
};

/// The first five factory phases as a child plays them, reading only the screen: it taps the
/// mixer, the mixed dough and the furnace, drags ingredients onto the cake, makes the choice
/// the guide's order preview shows (a flask, a form, a filling colour) and taps the next-step
/// button once it has settled. It never takes the speed-up.
class FactoryDoughStrategy : public AutoplayStrategy {
 public:
  /// The factory floor shows: its conveyor is on screen.
  bool Applies(const Screen& screen) const override;
  /// Makes the next move, if the screen asks for one.
  void Play(const Screen& screen, Finger& finger) override;

  /// Seconds after a choice before another, unless the next-step button was tapped since.
  static constexpr double ChoiceWait = 5;

  /// The move to make now, first of those that apply; none when nothing on screen asks for one.
  /// A move returned is taken as made.
  std::optional<FactoryMove> NextMove(const Screen& screen, double now);

 private:
  std::optional<FactoryMove> Choice(const Screen& screen) const;
  std::optional<FactoryMove> NextButton(const Screen& screen);

  std::optional<double> _choiceAt;
  std::optional<engine::Vector3> _nextButtonWas;
};

}  // namespace app::autoplay
