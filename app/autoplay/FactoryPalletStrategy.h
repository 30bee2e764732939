#pragma once
#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// The pallet: nothing to choose; the next-step button once it has dropped in.
class FactoryPalletStrategy : public FactoryPhaseStrategy {
 public:
  bool Applies(const Screen& screen) const override;

 protected:
  Choice Choose(const Screen&, Finger&) override { return Choice::Done; }
};

}  // namespace app::autoplay
