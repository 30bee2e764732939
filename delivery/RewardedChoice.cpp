/*
 * Ties a choice to a rewarded ad. Ask shows the ad under the tag given to Listen, a reward report
 * with that tag sets a flag, and the closing of a rewarded ad then spends the flag and runs the
 * granted callback. Listen must therefore come before Ask.
 */
#include "delivery/RewardedChoice.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "ads/AdvertismentController.h"
#include "core/IInternetConnection.h"
#include "engine/Log.h"

namespace delivery {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts are needed because tolower is undefined for negative char values other than
           // EOF.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void RewardedChoice::Listen(ads::AdvertismentController* ads, std::string tag, std::function<void()> onGranted) {
  _ads = ads;
  _tag = std::move(tag);
  _onGranted = std::move(onGranted);
  // Clears earlier subscriptions first, so listening twice does not deliver each report twice.
  _listening.Clear();
  if (!ads) return;
  _listening.Add(ads->OnRewardRecieved().Subscribe(
      [this](const std::string& placement, const std::string& rewardTag) { OnRewardRecieved(placement, rewardTag); }));
  _listening.Add(ads->OnClosed().Subscribe(
      [this](const std::string& placement, ads::AdType type) { OnAdsClosed(placement, type); }));
}

void RewardedChoice::StopListening() { _listening.Clear(); }

void RewardedChoice::OnRewardRecieved(const std::string&, const std::string& rewardTag) {
  if (SameIgnoringCase(rewardTag, _tag)) _rewardRecieved = true;
}

void RewardedChoice::OnAdsClosed(const std::string&, ads::AdType adType) {
  // Other ad types closing leave the flag alone, so a reward already reported still waits for its
  // own ad to close.
  if (adType != ads::AdType::Rewarded || !_rewardRecieved) return;
  // Cleared before the callback, so one reward starts the choice once.
  _rewardRecieved = false;
  if (_onGranted) _onGranted();
}

void RewardedChoice::Ask(core::IInternetConnection* internet) {
  auto show = [this] {
    // Does nothing when no rewarded ad is available; the player can tap again.
    if (_ads && _ads->IsAvailable(ads::AdType::Rewarded)) _ads->Show(ads::AdType::Rewarded, _tag);
  };
  // With no connection service the check is skipped and the ad is tried directly.
  if (!internet) {
    show();
    return;
  }
  // The connection check answers at once; the lost-internet message needs nothing from us.
  internet->CheckConnection(show, {}, core::LostInternetMessage::watchAds);
}

}  // namespace delivery
