/*
 * Supplies the ad type and the Show override for rewarded ads, keeping the base's other Show
 * overloads visible.
 */
#pragma once
#include "crosspromo/AbstractCrosspromoAdType.h"

namespace plexa {

class CrosspromoRewarded : public AbstractCrosspromoAdType {
 public:
  using AbstractCrosspromoAdType::Show;
  AdType _adType() const override { return AdType::Rewarded; }

 protected:
  void Show(MediationNetwork mediationNetwork) override;
};

}  // namespace plexa
