#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/FactoryPhaseStrategy.h"

namespace app::autoplay {

/// The decor: drag each piece the preview shows from its slot onto the cake, waiting for
/// slots to refill, then the next-step button.
class FactoryDecorStrategy : public FactoryPhaseStrategy {
 public:
  bool Applies(const Screen& screen) const override;

 protected:
  Choice Choose(const Screen& screen, Finger& finger) override;
  void Reset() override;
  double SettleTime() const override { return 0.3; }

  /// A slot that never offers a wanted piece is given up after this long.
  static constexpr double GiveUpAfter = 8;

 private:
  std::optional<std::vector<std::string>> _wanted;
  int _placed = 0;
  std::optional<double> _waitingSince;
};

}  // namespace app::autoplay
