#pragma once
#include "ads/mediation/IInterstitialZone.h"
#include "ads/mediation/engineads/EngineAdsPlacementZone.h"

namespace ads::mediation::engineads {

/// An EngineAds interstitial placement; its finish, whatever the result, is its close.
class EngineAdsInterstitialZone : public EngineAdsPlacementZone, public IInterstitialZone {
 public:
  EngineAdsInterstitialZone(EngineAdsAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : EngineAdsPlacementZone(adapter, zoneData, AdType::Interstitial) {
    listener_ = Listen();
  }
  /// The tag is not used.
  void Show(const std::string&) override { ShowPlacement(); }

 private:
  engine::Connection listener_;
};

}  // namespace ads::mediation::engineads
