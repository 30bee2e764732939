#pragma once
#include <string>

#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// A box phase: the first open button of its panel (a colour, or a pattern), then the
/// next-step button.
class FactoryBoxStrategy : public FactoryPhaseStrategy {
 public:
  /// The panel the phase shows and the name its buttons start with.
  FactoryBoxStrategy(std::string panelName, std::string buttonPrefix)
      : _panelName(std::move(panelName)), _buttonPrefix(std::move(buttonPrefix)) {}

  bool Applies(const Screen& screen) const override;

 protected:
  Choice Choose(const Screen& screen, Finger& finger) override;
  void Reset() override { _chosen = false; }
  double SettleTime() const override { return 0.7; }

 private:
  std::string _panelName;
  std::string _buttonPrefix;
  bool _chosen = false;
};

}  // namespace app::autoplay
