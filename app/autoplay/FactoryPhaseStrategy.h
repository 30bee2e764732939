#pragma once
#include <optional>

#include "app/autoplay/AutoplayStrategy.h"

namespace app::autoplay {

/// A factory phase that asks for choices and then the next-step button: make the choices the
/// screen allows, let each settle, then tap the button once it has dropped in. A choice the
/// phase did not take (the button never comes) is made again.
class FactoryPhaseStrategy : public AutoplayStrategy {
 public:
  void Play(const Screen& screen, Finger& finger) override;
  void Leave(const Screen& screen, Finger& finger) override;

 protected:
  enum class Choice { Touched, Wait, Done };
  /// One choice, or why none was made now.
  virtual Choice Choose(const Screen& screen, Finger& finger) = 0;
  /// The button was tapped; the next choices start afresh.
  virtual void Reset() {}
  /// Seconds a choice takes before the button is worth tapping.
  virtual double SettleTime() const { return 0.5; }
  /// Seconds after a tap on the button before the next choice (the next layer of a glaze).
  virtual double AfterNext() const { return 1.5; }
  /// Looks in a row (one a frame) that find the button dropped in before it is tapped.
  virtual int LooksInPlace() const { return 1; }

  static constexpr double RetryAfter = 4;

 private:
  bool _choicesDone = false;
  double _waitUntil = 0;
  std::optional<double> _choiceAt;
  int _looksInPlace = 0;
};

}  // namespace app::autoplay
