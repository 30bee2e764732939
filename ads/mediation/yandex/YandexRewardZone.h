#pragma once

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IRewardZone.h"
#include "ads/mediation/yandex/YandexAdSlot.h"
#include "ads/mediation/yandex/YandexAdapter.h"
#include "sdk/yandex/RewardedAd.h"

namespace ads::mediation::yandex {

/// A Yandex rewarded block: the ad counts as closed when its reward is granted or when it is
/// dismissed before one; either way its object goes.
class YandexRewardZone : public AbstractAdsZone<YandexAdapter>, public IRewardZone {
 public:
  YandexRewardZone(YandexAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : AbstractAdsZone(adapter, zoneData, AdType::Rewarded) {}

  AdType GetAdType() const override { return AdType::Rewarded; }
  bool IsLoaded() override;
  void Load() override;
  void Dispose() override;
  /// The tag is not used.
  void Show(const std::string& tag) override;

  bool HoldsAd() const { return _rewardedAd.Get() != nullptr; }

 private:
  using Held = YandexAdSlot<sdk::yandex::RewardedAd>::Held;
  YandexAdSlot<sdk::yandex::RewardedAd> _rewardedAd;
};

}  // namespace ads::mediation::yandex
