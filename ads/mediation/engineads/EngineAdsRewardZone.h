#pragma once
#include "ads/mediation/IRewardZone.h"
#include "ads/mediation/engineads/EngineAdsPlacementZone.h"

namespace ads::mediation::engineads {

/// An EngineAds rewarded placement; only a view watched to its end earns the reward.
class EngineAdsRewardZone : public EngineAdsPlacementZone, public IRewardZone {
 public:
  EngineAdsRewardZone(EngineAdsAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : EngineAdsPlacementZone(adapter, zoneData, AdType::Rewarded) {
    listener_ = Listen();
  }
  /// The tag is not used.
  void Show(const std::string&) override { ShowPlacement(); }

 private:
  engine::Connection listener_;
};

}  // namespace ads::mediation::engineads
