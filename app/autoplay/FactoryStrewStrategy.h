#pragma once
#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// The strew: shake the jar whose sprites hold every sprite the preview's strew shows, the
/// narrowest such jar first, then the next-step button; no shake when the preview shows none.
class FactoryStrewStrategy : public FactoryPhaseStrategy {
 public:
  bool Applies(const Screen& screen) const override;

 protected:
  Choice Choose(const Screen& screen, Finger& finger) override;
  void Reset() override { _shaken = false; }
  double SettleTime() const override { return 2.6; }

 private:
  bool _shaken = false;
};

}  // namespace app::autoplay
