/*
 * Loads a rewarded ad into a slot and reports its life to the adapter. Load subscribes to the
 * events before it requests the ad. A failed load, a failed show, a granted reward and a dismissal
 * share one ending step, which removes the ad from the slot and then sends the report that fits.
 */
#include "ads/mediation/yandex/YandexRewardZone.h"

#include "core/DebugServiceTagConsts.h"
#include "engine/Math.h"

namespace ads::mediation::yandex {

using sdk::yandex::AdFailureEventArgs;
using sdk::yandex::Reward;
using sdk::yandex::RewardedAd;

bool YandexRewardZone::IsLoaded() { return _rewardedAd.Loaded(); }

void YandexRewardZone::Load() {
  if (ZoneData().ZoneId.empty()) {
    _debugService->Log(core::DebugServiceTagConsts::ADS, "YandexReward zone id IsNullOrEmpty", engine::Color(1, 0, 0));
    return;
  }
  auto held = std::make_shared<Held>(RewardedAd::Create(ZoneData().ZoneId));
  std::weak_ptr<YandexRewardZone> self = std::static_pointer_cast<YandexRewardZone>(shared_from_this());
  std::weak_ptr<Held> own = held;
  // Every handler that ends the ad acts on its own object, so a late one spares a newer load.
  auto end = [self, own](auto then) {
    auto z = self.lock();
    auto h = own.lock();
    if (!z || !h) return;
    // Disposal comes before the report, so code called from the report no longer finds this ad in
    // the slot. The local h keeps the object alive until the handler returns.
    z->_rewardedAd.Dispose(h);
    then(*z);
  };
  held->Add(held->ad->OnRewardedAdLoaded.Subscribe([self] {
    auto z = self.lock();
    if (!z) return;
    z->SetLoadingInProgress(false);
    z->_adapter->Loaded(&z->ZoneData(), AdType::Rewarded);
    z->Loaded();
  }));
  held->Add(held->ad->OnRewardedAdFailedToLoad.Subscribe([self, end](const AdFailureEventArgs& args) {
    // Cleared outside the shared ending, so it happens even if this ad's object is already gone.
    if (auto z = self.lock()) z->SetLoadingInProgress(false);
    // Capturing args by reference works because the ending runs this lambda before it returns.
    end([&args](YandexRewardZone& z) {
      z._adapter->FailedLoad(&z.ZoneData(), AdType::Rewarded, args.Message);
      z.FailedLoaded();
    });
  }));
  held->Add(held->ad->OnRewardedAdShown.Subscribe([self] {
    if (auto z = self.lock()) z->_adapter->Showed(&z->ZoneData(), AdType::Rewarded);
  }));
  held->Add(held->ad->OnRewardedAdFailedToShow.Subscribe([end](const AdFailureEventArgs&) {
    end([](YandexRewardZone& z) { z._adapter->FailedShowed(&z.ZoneData(), AdType::Rewarded); });
  }));
  // The reward is reported before the close, so the adapter hears RewardReceived first and Closed
  // second.
  held->Add(held->ad->OnRewarded.Subscribe([self, end](const Reward&) {
    // Granted counts as closed; the later dismissal is no longer heard.
    if (auto z = self.lock()) z->_adapter->RewardReceived(&z->ZoneData(), "");
    end([](YandexRewardZone& z) { z._adapter->Closed(&z.ZoneData(), AdType::Rewarded); });
  }));
  held->Add(held->ad->OnRewardedAdDismissed.Subscribe([end] {
    end([](YandexRewardZone& z) { z._adapter->Closed(&z.ZoneData(), AdType::Rewarded); });
  }));
  for (auto* quiet : {&held->ad->OnRewardedAdOpened, &held->ad->OnRewardedAdClosed, &held->ad->OnRewardedAdLeftApplication})
    held->Add(quiet->Subscribe([] {}));
  // The slot takes the ad before LoadAd, so an early answer finds it there.
  _rewardedAd.Replace(held);
  SetLoadingInProgress(true);
  held->ad->LoadAd(_adapter->CreateAdRequest());
}

void YandexRewardZone::Dispose() { _rewardedAd.Dispose(); }

void YandexRewardZone::Show(const std::string&) { _rewardedAd.Show(); }

}  // namespace ads::mediation::yandex
