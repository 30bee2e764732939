#pragma once
#include "ads/mediation/IRewardZone.h"
#include "crosspromo/zones/FeaturedAdapter.h"
#include "crosspromo/zones/CrosspromoFullScreenZone.h"

namespace plexa::crosspromo::zones {

/// The featured rewarded video: subscribes at its first show; rewards at every hide.
class FeaturedRewardZone : public CrosspromoFullScreenZone<FeaturedAdapter, ads::mediation::IRewardZone, ads::AdType::Rewarded> {
 public:
  using CrosspromoFullScreenZone::CrosspromoFullScreenZone;

 protected:
  plexa::ICrosspromoBaseAd& Ad() override { return _crosspromoController->Featured().Rewarded(); }
};

}  // namespace plexa::crosspromo::zones
