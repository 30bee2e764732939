#pragma once
#include <atomic>
#include <memory>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IInterstitialZone.h"
#include "ads/mediation/admob/AdMobAdapter.h"
#include "ads/mediation/admob/HeldAd.h"
#include "sdk/admob/InterstitialAd.h"

namespace ads::mediation::admob {

/// An AdMob interstitial placement; the ad object goes when its load fails or it closes.
class AdMobInterstitialZone : public AbstractAdsZone<AdMobAdapter>, public IInterstitialZone {
 public:
  AdMobInterstitialZone(AdMobAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : AbstractAdsZone(adapter, zoneData, AdType::Interstitial) {}

  AdType GetAdType() const override { return AdType::Interstitial; }
  bool IsLoaded() override;
  void Load() override;
  void Dispose() override;
  /// The tag is not used.
  void Show(const std::string& tag) override;

  bool HoldsAd() const { return _interstitial.load() != nullptr; }

 private:
  using Held = HeldAd<sdk::admob::InterstitialAd>;
  void DisposeHeld(const std::shared_ptr<Held>& held);

  std::atomic<std::shared_ptr<Held>> _interstitial;
  LiveAds<sdk::admob::InterstitialAd> live_;
};

}  // namespace ads::mediation::admob
