#pragma once
#include "ads/BannerPosition.h"
#include "ads/mediation/AbstractMediationNetworkAdapter.h"
#include "sdk/ironsource/Types.h"

namespace ads::mediation::ironsource {

/// Starts the IronSource SDK in its demand-only mode for interstitials and rewarded videos and
/// tells it when the app goes to the background and comes back. No consent flag is passed.
class IronSourceAdapter : public AbstractMediationNetworkAdapter {
 public:
  plexa::MediationNetwork Network() const override { return plexa::MediationNetwork::IronSource; }
  void Init() override;
  void OnApplicationPause(bool paused) override;

  static sdk::ironsource::IronSourceBannerPosition GetBannerPosition(ads::BannerPosition position);

  /// Puts the adapter and its zones in the mediation's class registry.
  static void Register();
};

}  // namespace ads::mediation::ironsource
