#pragma once
#include <atomic>
#include <memory>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IRewardZone.h"
#include "ads/mediation/admob/AdMobAdapter.h"
#include "ads/mediation/admob/HeldAd.h"
#include "sdk/admob/RewardedAd.h"

namespace ads::mediation::admob {

/// An AdMob rewarded placement; its ad object stays until the next load replaces it.
class AdMobRewardZone : public AbstractAdsZone<AdMobAdapter>, public IRewardZone {
 public:
  AdMobRewardZone(AdMobAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : AbstractAdsZone(adapter, zoneData, AdType::Rewarded) {}

  AdType GetAdType() const override { return AdType::Rewarded; }
  bool IsLoaded() override;
  void Load() override;
  /// Does nothing: the rewarded object stays.
  void Dispose() override {}
  /// Callers show only a loaded zone; the tag is not used.
  void Show(const std::string& tag) override;

 private:
  using Held = HeldAd<sdk::admob::RewardedAd>;
  std::atomic<std::shared_ptr<Held>> _rewardedAd;
  LiveAds<sdk::admob::RewardedAd> live_;
};

}  // namespace ads::mediation::admob
