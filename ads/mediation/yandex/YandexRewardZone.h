#pragma once
#include <atomic>
#include <memory>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IRewardZone.h"
#include "ads/mediation/admob/HeldAd.h"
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

  bool HoldsAd() const { return _rewardedAd.load() != nullptr; }

 private:
  using Held = admob::HeldAd<sdk::yandex::RewardedAd>;
  void DisposeHeld(const std::shared_ptr<Held>& held);

  std::atomic<std::shared_ptr<Held>> _rewardedAd;
  admob::LiveAds<sdk::yandex::RewardedAd> live_;
};

}  // namespace ads::mediation::yandex
