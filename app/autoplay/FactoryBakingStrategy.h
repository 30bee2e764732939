#pragma once
#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// The baking: the furnace tapped once it has arrived; the speed-up is never taken.
class FactoryBakingStrategy : public FactoryPhaseStrategy {
 public:
  bool Applies(const Screen& screen) const override;

 protected:
  Choice Choose(const Screen& screen, Finger& finger) override;
  double SettleTime() const override { return 0; }
};

}  // namespace app::autoplay
