#pragma once
#include "app/autoplay/AutoplayStrategy.h"
#include "app/autoplay/FactoryDoughStrategy.h"

namespace app::autoplay {

/// The factory's first five phases (and any factory screen the later phases' strategies do
/// not claim): the dough strategy's moves, made with the finger.
class FactoryFirstPhasesStrategy : public AutoplayStrategy {
 public:
  bool Applies(engine::World& world) const override;
  void Play(engine::World& world, Finger& finger) override;

 private:
  FactoryDoughStrategy _dough;
};

}  // namespace app::autoplay
