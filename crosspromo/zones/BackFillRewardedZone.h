#pragma once
#include "ads/mediation/IRewardZone.h"
#include "crosspromo/zones/BackFillAdapter.h"
#include "crosspromo/zones/CrosspromoFullScreenZone.h"

namespace plexa::crosspromo::zones {

/// The back-fill rewarded video: subscribes at its first show; rewards at every hide.
class BackFillRewardedZone : public CrosspromoFullScreenZone<BackFillAdapter, ads::mediation::IRewardZone, ads::AdType::Rewarded> {
 public:
  using CrosspromoFullScreenZone::CrosspromoFullScreenZone;

 protected:
  plexa::ICrosspromoBaseAd& Ad() override { return _crosspromoController->BackFill().Rewarded(); }
};

}  // namespace plexa::crosspromo::zones
