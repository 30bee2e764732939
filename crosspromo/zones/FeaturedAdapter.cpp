/*
 * Makes the featured adapter and its zones available to the mediation by name. The registry keys
 * are plain strings, separate from the C++ class names, so renaming a class does not change its
 * key.
 */
#include "crosspromo/zones/FeaturedAdapter.h"

#include "engine/GameObject.h"
#include "crosspromo/zones/FeaturedBannerZone.h"
#include "crosspromo/zones/FeaturedInterstitialZone.h"
#include "crosspromo/zones/FeaturedRewardZone.h"
#include "crosspromo/zones/CrosspromoZoneMaker.h"

namespace plexa::crosspromo::zones {

void FeaturedAdapter::Register() {
  using ads::mediation::AdaptersData;
  const std::string ns = "PLEXA.Mediation.Adapters.Crosspromo.";
  AdaptersData::RegisterAdapter(ns + "FeaturedAdapter", [](engine::GameObject& go) -> ads::mediation::AbstractMediationNetworkAdapter* {
    return go.AddComponent<FeaturedAdapter>();
  });
  // Each maker injects the container into the new zone before returning it, so a zone has its
  // controller before its first load.
  AdaptersData::RegisterZone(ns + "FeaturedBannerZone", CrosspromoZoneMaker<FeaturedBannerZone, FeaturedAdapter>());
  AdaptersData::RegisterZone(ns + "FeaturedInterstitialZone", CrosspromoZoneMaker<FeaturedInterstitialZone, FeaturedAdapter>());
  AdaptersData::RegisterZone(ns + "FeaturedRewardZone", CrosspromoZoneMaker<FeaturedRewardZone, FeaturedAdapter>());
}

}  // namespace plexa::crosspromo::zones
