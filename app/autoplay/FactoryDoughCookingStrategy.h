#pragma once
#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// The dough cooking: each ingredient dragged from its panel into the bowl, then the mixer and
/// the mixed dough tapped as each comes within reach. No next-step button.
class FactoryDoughCookingStrategy : public FactoryPhaseStrategy {
 public:
  bool Applies(const Screen& screen) const override;

 protected:
  Choice Choose(const Screen& screen, Finger& finger) override;
  double SettleTime() const override { return 0; }
};

}  // namespace app::autoplay
