#pragma once
#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// The dough form: the preview's form (the first open one when it shows none), then the
/// next-step button.
class FactoryDoughFormStrategy : public FactoryPhaseStrategy {
 public:
  bool Applies(const Screen& screen) const override;

 protected:
  Choice Choose(const Screen& screen, Finger& finger) override;
  void Reset() override { _chosen = false; }
  double SettleTime() const override { return 0; }
  // The dough phases' button is tapped a look after it has come to rest.
  int LooksInPlace() const override { return 2; }

 private:
  bool _chosen = false;
};

}  // namespace app::autoplay
