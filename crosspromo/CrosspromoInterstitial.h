/*
 * Supplies the ad type and the Show override for interstitials; the using line keeps the base's
 * other Show overloads visible beside it.
 */
#pragma once
#include "crosspromo/AbstractCrosspromoAdType.h"

namespace plexa {

class CrosspromoInterstitial : public AbstractCrosspromoAdType {
 public:
  using AbstractCrosspromoAdType::Show;
  AdType _adType() const override { return AdType::Interstitial; }

 protected:
  void Show(MediationNetwork mediationNetwork) override;
};

}  // namespace plexa
