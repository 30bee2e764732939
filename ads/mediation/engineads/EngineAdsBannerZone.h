#pragma once
#include <atomic>
#include <string>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IBannerZone.h"
#include "ads/mediation/engineads/EngineAdsAdapter.h"

namespace ads::mediation::engineads {

/// One EngineAds banner placement, driving the SDK's one banner. Once loaded it stays loaded,
/// through shows and hides: the SDK shows the placement's banner again on request.
class EngineAdsBannerZone : public AbstractAdsZone<EngineAdsAdapter>, public IBannerZone {
 public:
  EngineAdsBannerZone(EngineAdsAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : AbstractAdsZone(adapter, zoneData, AdType::Banner) {}

  AdType GetAdType() const override { return AdType::Banner; }
  bool IsLoaded() override { return _isLoaded.load(); }
  /// Nothing while another EngineAds banner is loading: no request and no answer.
  void Load() override;
  void Dispose() override {}
  /// Relays nothing.
  void Show() override;
  /// Hides and destroys the SDK's banner.
  void Hide() override;
  void Pause(bool status) override;

 private:
  void BannerLoadHandler();
  void BannerLoadFailHandler(const std::string& message);

  std::atomic<bool> _isLoaded{false};
};

}  // namespace ads::mediation::engineads
