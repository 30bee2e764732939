#pragma once
#include "app/autoplay/AutoplayStrategy.h"

namespace app::autoplay {

/// The delivery run: a finger held on the fly-up button rises, lifted it sinks. Before a
/// snake hanging from above it sinks, before one standing below it rises, judged by where the
/// flyer and the snakes are on screen.
class RunnerStrategy : public AutoplayStrategy {
 public:
  bool Applies(const Screen& screen) const override;
  void Play(const Screen& screen, Finger& finger) override;
  void Leave(const Screen& screen, Finger& finger) override;
};

}  // namespace app::autoplay
