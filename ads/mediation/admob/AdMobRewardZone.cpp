/*
 * Runs a rewarded placement whose ad object may be replaced while it is still on screen. Load puts
 * a new object in the slot and Show marks the current one as showing; that mark decides whether a
 * later Load drops the old object at once or leaves it to its own close handler. Opening, reward
 * and close reach the adapter from the SDK's events.
 */
#include "ads/mediation/admob/AdMobRewardZone.h"

#include "core/DebugServiceTagConsts.h"
#include "engine/Math.h"

namespace ads::mediation::admob {

using sdk::admob::AdError;
using sdk::admob::Reward;
using sdk::admob::RewardedAd;

bool AdMobRewardZone::IsLoaded() {
  auto held = _rewardedAd.load();
  return held && held->ad->IsLoaded();
}

void AdMobRewardZone::Load() {
  if (ZoneData().ZoneId.empty()) {
    _debugService->Log(core::DebugServiceTagConsts::ADS, "AdMobReward zone id IsNullOrEmpty", engine::Color(1, 0, 0));
    return;
  }
  // The earlier object loses its handlers, unless it is on screen: its reward and close are
  // still owed to the player.
  if (auto old = _rewardedAd.load(); old && !old->showing) live_.Drop(old);

  auto held = std::make_shared<Held>(RewardedAd::Create(ZoneData().ZoneId));
  std::weak_ptr<AdMobRewardZone> self = std::static_pointer_cast<AdMobRewardZone>(shared_from_this());
  live_.Keep(held);
  std::weak_ptr<Held> own = held;
  held->Add(held->ad->OnAdLoaded.Subscribe([self] {
    auto z = self.lock();
    if (!z) return;
    z->SetLoadingInProgress(false);
    z->_adapter->Loaded(&z->ZoneData(), AdType::Rewarded);
    z->Loaded();
  }));
  // A failed object stays in the slot, where IsLoaded still asks the SDK about it; the next Load
  // drops it.
  held->Add(held->ad->OnAdFailedToLoad.Subscribe([self](const AdError& error) {
    auto z = self.lock();
    if (!z) return;
    z->SetLoadingInProgress(false);
    z->_adapter->FailedLoad(&z->ZoneData(), AdType::Rewarded, error.Message);
    z->FailedLoaded();
  }));
  held->Add(held->ad->OnAdOpening.Subscribe([self] {
    if (auto z = self.lock()) z->_adapter->Showed(&z->ZoneData(), AdType::Rewarded);
  }));
  held->Add(held->ad->OnAdFailedToShow.Subscribe([self](const AdError&) {
    if (auto z = self.lock()) z->_adapter->FailedShowed(&z->ZoneData(), AdType::Rewarded);
  }));
  held->Add(held->ad->OnUserEarnedReward.Subscribe([self](const Reward& reward) {
    if (auto z = self.lock()) z->_adapter->RewardReceived(&z->ZoneData(), reward.Type);
  }));
  held->Add(held->ad->OnAdClosed.Subscribe([self, own] {
    auto z = self.lock();
    auto h = own.lock();
    if (!z || !h) return;
    h->showing = false;
    // If ad A is on screen when Load stores B, A's close finds B in the slot and drops A. If
    // nothing replaced A, it stays until the next Load, which can drop it now that showing is
    // false.
    if (z->_rewardedAd.load() != h) z->live_.Drop(h);  // replaced while on screen: done with it now
    z->_adapter->Closed(&z->ZoneData(), AdType::Rewarded);
  }));
  _rewardedAd.store(held);
  SetLoadingInProgress(true);
  held->ad->LoadAd(_adapter->CreateAdRequest());
}

void AdMobRewardZone::Show(const std::string&) {
  auto held = _rewardedAd.load();
  if (!held) return;
  // Marked before the SDK call, so a Load during the display leaves this ad's handlers connected.
  held->showing = true;
  held->ad->Show();
}

}  // namespace ads::mediation::admob
