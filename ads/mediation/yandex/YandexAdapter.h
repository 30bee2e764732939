#pragma once
#include "ads/BannerPosition.h"
#include "ads/mediation/AbstractMediationNetworkAdapter.h"
#include "sdk/yandex/AdTypes.h"

namespace ads::mediation::yandex {

/// Hands the consent answer to the Yandex SDK; the SDK needs no start call.
class YandexAdapter : public AbstractMediationNetworkAdapter {
 public:
  plexa::MediationNetwork Network() const override { return plexa::MediationNetwork::Yandex; }
  void Init() override;

  /// A new, empty request for every load.
  sdk::yandex::AdRequest CreateAdRequest() const { return sdk::yandex::AdRequest::Builder().Build(); }
  static sdk::yandex::AdPosition GetBannerPosition(ads::BannerPosition position);

  /// Puts the adapter and its zones in the mediation's class registry.
  static void Register();
};

}  // namespace ads::mediation::yandex
