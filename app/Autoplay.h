#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/autoplay/AutoplayStrategy.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"

namespace engine {
class World;
}

namespace app {

/// Plays as a child would, through the simulated input only. Each screen has its own small
/// strategy (what it looks for, what it touches); every frame the first strategy whose screen
/// is showing plays, with a short pause between taps.
class Autoplay {
 public:
  /// `gatePass`: answer parental gates right (else wrongly once, then close them).
  /// `visits`: the places it goes to on the way.
  explicit Autoplay(double pauseSeconds = 0.5, bool gatePass = false, const std::vector<AutoplayVisit>& visits = {});

  /// Called once per frame by the app's loop, before the frame runs.
  void Update(engine::World& world);

  /// Seconds (steady clock) spent inside `Update` by every player of this process: the
  /// benchmarks' share of the player.
  static double SecondsInside();

  /// Names of the buttons tapped so far, in order.
  const std::vector<std::string>& taps() const { return _finger.taps(); }

 private:
  autoplay::Finger _finger;
  // What the strategies read this frame: taken once, shared by all.
  autoplay::Screen _screen;
  std::vector<std::unique_ptr<autoplay::AutoplayStrategy>> _strategies;
  autoplay::AutoplayStrategy* _current = nullptr;
};

}  // namespace app
