#pragma once
#include <atomic>
#include <memory>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IBannerZone.h"
#include "ads/mediation/admob/HeldAd.h"
#include "ads/mediation/yandex/YandexAdapter.h"
#include "sdk/yandex/Banner.h"

namespace ads::mediation::yandex {

/// A Yandex banner block, 320x50 on every device: a cached banner loads hidden and waits;
/// Show moves it on screen without a report of its own.
class YandexBannerZone : public AbstractAdsZone<YandexAdapter>, public IBannerZone {
 public:
  YandexBannerZone(YandexAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : AbstractAdsZone(adapter, zoneData, AdType::Banner) {}

  AdType GetAdType() const override { return AdType::Banner; }
  bool IsLoaded() override;
  void Load() override;
  void Dispose() override;
  void Show() override;
  void Hide() override;
  void Pause(bool status) override;

  /// The banner on screen, or null (for tests and the test screen).
  std::shared_ptr<sdk::yandex::Banner> ShowedBanner() const;

 private:
  using Held = admob::HeldAd<sdk::yandex::Banner>;
  void DisposeHeld(const std::shared_ptr<Held>& held);

  std::atomic<std::shared_ptr<Held>> _showedBanner;
  std::atomic<std::shared_ptr<Held>> _cachedBanner;
  admob::LiveAds<sdk::yandex::Banner> live_;
  std::atomic<bool> _isLoaded{false};
};

}  // namespace ads::mediation::yandex
