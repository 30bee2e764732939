#pragma once
#include <atomic>
#include <memory>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IBannerZone.h"
#include "ads/mediation/admob/AdMobAdapter.h"
#include "ads/mediation/admob/HeldAd.h"
#include "sdk/admob/BannerView.h"

namespace ads::mediation::admob {

/// An AdMob banner placement: a cached view loads hidden and waits; Show moves it on screen,
/// so the next caching pass can load a fresh one while it stays there.
class AdMobBannerZone : public AbstractAdsZone<AdMobAdapter>, public IBannerZone {
 public:
  AdMobBannerZone(AdMobAdapter& adapter, const plexa::MediationZoneData& zoneData);

  AdType GetAdType() const override { return AdType::Banner; }
  bool IsLoaded() override;
  void Load() override;
  void Dispose() override;
  void Show() override;
  void Hide() override;
  void Pause(bool status) override;

  sdk::admob::AdSize AdSize() const { return _adSize; }
  /// The view on screen, or null (for tests and the test screen).
  std::shared_ptr<sdk::admob::BannerView> ShowedView() const;

 private:
  using Held = HeldAd<sdk::admob::BannerView>;
  void DisposeHeld(const std::shared_ptr<Held>& held);

  const sdk::admob::AdSize _adSize;
  std::atomic<std::shared_ptr<Held>> _cachedBanner;
  LiveAds<sdk::admob::BannerView> live_;
  std::atomic<std::shared_ptr<Held>> _showedBanner;
  std::atomic<bool> _isLoaded{false};
};

}  // namespace ads::mediation::admob
