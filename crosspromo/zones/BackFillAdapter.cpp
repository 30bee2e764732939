/*
 * Makes the back-fill adapter and its zones available to the mediation by name. Nothing is created
 * here: the registry receives makers that build an adapter or a zone when called.
 */
#include "crosspromo/zones/BackFillAdapter.h"

#include "engine/GameObject.h"
#include "crosspromo/zones/BackFillBannerZone.h"
#include "crosspromo/zones/BackFillInterstitialZone.h"
#include "crosspromo/zones/BackFillRewardedZone.h"
#include "crosspromo/zones/CrosspromoZoneMaker.h"

namespace plexa::crosspromo::zones {

void BackFillAdapter::Register() {
  using ads::mediation::AdaptersData;
  const std::string ns = "PLEXA.Mediation.Adapters.Crosspromo.";
  AdaptersData::RegisterAdapter(ns + "BackFillAdapter", [](engine::GameObject& go) -> ads::mediation::AbstractMediationNetworkAdapter* {
    return go.AddComponent<BackFillAdapter>();
  });
  // The maker casts the adapter it is given with `static_cast`, so each zone must be paired with
  // its own adapter class.
  AdaptersData::RegisterZone(ns + "BackFillBannerZone", CrosspromoZoneMaker<BackFillBannerZone, BackFillAdapter>());
  AdaptersData::RegisterZone(ns + "BackFillInterstitialZone", CrosspromoZoneMaker<BackFillInterstitialZone, BackFillAdapter>());
  AdaptersData::RegisterZone(ns + "BackFillRewardedZone", CrosspromoZoneMaker<BackFillRewardedZone, BackFillAdapter>());
}

}  // namespace plexa::crosspromo::zones
