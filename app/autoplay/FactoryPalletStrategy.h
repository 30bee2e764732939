#pragma once
#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// The pallet: nothing to choose; the next-step button once it has dropped in.
class FactoryPalletStrategy : public FactoryPhaseStrategy {
 public:
  bool Applies(engine::World& world) const override;

 protected:
  Choice Choose(engine::World&, Finger&) override { return Choice::Done; }
};

}  // namespace app::autoplay
