/*
 * Ties the shared full-screen zone logic to the back-fill source's interstitial, which is looked
 * up anew at each use.
 */
#pragma once
#include "ads/mediation/IInterstitialZone.h"
#include "crosspromo/zones/BackFillAdapter.h"
#include "crosspromo/zones/CrosspromoFullScreenZone.h"

namespace plexa::crosspromo::zones {

/// The back-fill interstitial: subscribes at its first show.
class BackFillInterstitialZone : public CrosspromoFullScreenZone<BackFillAdapter, ads::mediation::IInterstitialZone, ads::AdType::Interstitial> {
 public:
  using CrosspromoFullScreenZone::CrosspromoFullScreenZone;

 protected:
  // Go through `AdOrNull`, which checks `HasAds` first; a direct call skips that check.
  plexa::ICrosspromoBaseAd& Ad() override { return _crosspromoController->BackFill().Interstitial(); }
};

}  // namespace plexa::crosspromo::zones
