/*
 * Ties the shared full-screen zone logic to the featured source's interstitial; loading only tests
 * whether that ad is ready.
 */
#pragma once
#include "ads/mediation/IInterstitialZone.h"
#include "crosspromo/zones/FeaturedAdapter.h"
#include "crosspromo/zones/CrosspromoFullScreenZone.h"

namespace plexa::crosspromo::zones {

/// The featured interstitial: subscribes at its first show.
class FeaturedInterstitialZone : public CrosspromoFullScreenZone<FeaturedAdapter, ads::mediation::IInterstitialZone, ads::AdType::Interstitial> {
 public:
  using CrosspromoFullScreenZone::CrosspromoFullScreenZone;

 protected:
  // Overrides the base's one open choice, the ad; `Show`, `IsLoaded` and `Subscribe` reach it
  // through `AdOrNull`.
  plexa::ICrosspromoBaseAd& Ad() override { return _crosspromoController->Featured().Interstitial(); }
};

}  // namespace plexa::crosspromo::zones
