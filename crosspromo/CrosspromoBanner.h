#pragma once
#include "crosspromo/AbstractCrosspromoAdType.h"

namespace plexa {

class CrosspromoBanner : public AbstractCrosspromoAdType {
 public:
  using AbstractCrosspromoAdType::Show;
  AdType _adType() const override { return AdType::Banner; }
  /// Hides the banner views.
  void Hide();
  /// Pauses or resumes the banner views.
  void Pause(bool status);
 protected:
  void Show(MediationNetwork mediationNetwork) override;
};

}  // namespace plexa
