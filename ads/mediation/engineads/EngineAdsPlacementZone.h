#pragma once
#include <string>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/engineads/EngineAdsAdapter.h"
#include "engine/Event.h"
#include "sdk/engineads/IEngineAdsListener.h"

namespace ads::mediation::engineads {

/// What the EngineAds interstitial and rewarded zones share: the SDK keeps their ads by
/// placement (the zone id), and they hear its global callbacks, acting on their own
/// placement's, compared ignoring case. A failed load is never reported.
class EngineAdsPlacementZone : public AbstractAdsZone<EngineAdsAdapter>, public sdk::engineads::IEngineAdsListener {
 public:
  AdType GetAdType() const override { return adType_; }
  bool IsLoaded() override;
  /// Sets no loading flag and checks nothing first.
  void Load() override;
  void Dispose() override {}

  void OnEngineAdsReady(const std::string& placementId) override;
  void OnEngineAdsDidError(const std::string& message) override;
  void OnEngineAdsDidStart(const std::string& placementId) override;
  void OnEngineAdsDidFinish(const std::string& placementId, sdk::engineads::ShowResult showResult) override;

 protected:
  EngineAdsPlacementZone(EngineAdsAdapter& adapter, const plexa::MediationZoneData& zoneData, AdType adType)
      : AbstractAdsZone(adapter, zoneData, adType), adType_(adType) {}
  /// The zone class registers at the end of its constructor and keeps the connection as its
  /// last member, so no callback meets a zone half made or half gone.
  engine::Connection Listen();
  void ShowPlacement();

 private:
  bool Own(const std::string& placementId) const;

  const AdType adType_;
};

}  // namespace ads::mediation::engineads
