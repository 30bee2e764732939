#pragma once
#include <mutex>
#include <vector>

#include "ads/BannerPosition.h"
#include "ads/mediation/AbstractMediationNetworkAdapter.h"
#include "sdk/engineads/Types.h"

namespace ads::mediation::engineads {

class EngineAdsBannerZone;

/// Hands the consent answer to the EngineAds SDK and starts it with per-placement loading.
/// Keeps the banner zones whose load is in flight: the SDK has one banner for the whole app.
class EngineAdsAdapter : public AbstractMediationNetworkAdapter {
 public:
  plexa::MediationNetwork Network() const override { return plexa::MediationNetwork::EngineAds; }
  /// Without an EngineAds app id in the remote data the SDK is not started.
  void Init() override;

  static sdk::engineads::BannerPosition GetBannerPosition(ads::BannerPosition position);

  // Called by Load on the main thread and by the SDK's banner callbacks on its thread.
  bool IsAnyBannerLoadStarted() const;
  void ChangeBannerLoadStatus(const EngineAdsBannerZone* engineAdsBannerZone, bool status);

  /// Puts the adapter and its zones in the mediation's class registry.
  static void Register();

 private:
  mutable std::mutex loadStartedMutex_;
  std::vector<const EngineAdsBannerZone*> _loadStartedBanners;
};

}  // namespace ads::mediation::engineads
