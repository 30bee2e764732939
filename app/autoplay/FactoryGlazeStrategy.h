#pragma once
#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// The glaze: for each layer, the colour of the preview's layer in front (matched to a
/// button's "Color"), then the next-step button; any open colour when the preview shows none.
class FactoryGlazeStrategy : public FactoryPhaseStrategy {
 public:
  bool Applies(const Screen& screen) const override;

 protected:
  Choice Choose(const Screen& screen, Finger& finger) override;
  void Reset() override { _chosen = false; }
  double SettleTime() const override { return 1.1; }

 private:
  bool _chosen = false;
};

}  // namespace app::autoplay
