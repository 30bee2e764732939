#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/BannerPosition.h"
#include "ads/mediation/AbstractMediationNetworkAdapter.h"
#include "sdk/admob/AdTypes.h"

namespace ads::mediation::admob {

/// Starts the AdMob SDK and makes each load's request. No consent, child-directed or age
/// flag is passed to it; nothing waits for its start.
class AdMobAdapter : public AbstractMediationNetworkAdapter {
 public:
  AdMobAdapter();

  plexa::MediationNetwork Network() const override { return plexa::MediationNetwork::AdMob; }
  void Init() override;

  /// A new request for every load; test devices only in test mode ("SIMULATOR" first).
  sdk::admob::AdRequest CreateAdRequest() const;
  static sdk::admob::AdPosition GetBannerPosition(ads::BannerPosition position);
  /// Width and height; a size not in the map gives the standard banner's.
  std::pair<int, int> GetBannerSize(sdk::admob::AdSize size) const;

  /// The three test devices used in test mode; empty unless set.
  static std::vector<std::string>& TestDevices();

  /// Puts the adapter and its zones in the mediation's class registry.
  static void Register();

 private:
  std::map<sdk::admob::AdSize, std::pair<int, int>> _bannersSize;
};

}  // namespace ads::mediation::admob
