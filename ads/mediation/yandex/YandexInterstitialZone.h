#pragma once

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IInterstitialZone.h"
#include "ads/mediation/yandex/YandexAdSlot.h"
#include "ads/mediation/yandex/YandexAdapter.h"
#include "sdk/yandex/Interstitial.h"

namespace ads::mediation::yandex {

/// A Yandex interstitial block: reported shown and closed at once when the SDK says it is on
/// screen; a failed load keeps its object until the next load.
class YandexInterstitialZone : public AbstractAdsZone<YandexAdapter>, public IInterstitialZone {
 public:
  YandexInterstitialZone(YandexAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : AbstractAdsZone(adapter, zoneData, AdType::Interstitial) {}

  AdType GetAdType() const override { return AdType::Interstitial; }
  bool IsLoaded() override;
  void Load() override;
  void Dispose() override;
  /// The tag is not used.
  void Show(const std::string& tag) override;

  bool HoldsAd() const { return _interstitial.Get() != nullptr; }

 private:
  using Held = YandexAdSlot<sdk::yandex::Interstitial>::Held;
  YandexAdSlot<sdk::yandex::Interstitial> _interstitial;
};

}  // namespace ads::mediation::yandex
