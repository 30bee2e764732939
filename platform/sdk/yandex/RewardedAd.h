#pragma once
#include <memory>
#include <string>

#include "engine/SharedEvent.h"
#include "sdk/yandex/FullScreenAd.h"

namespace sdk::yandex {

/// One rewarded ad: shown, it plays on the stand-in's ad screen, rewards once it has played
/// (unless the network is set never to reward) and is dismissed by a tap on the close
/// button, also after its reward. Its events come on the network's thread.
class RewardedAd : public FullScreenAd, public std::enable_shared_from_this<RewardedAd> {
 public:
  static std::shared_ptr<RewardedAd> Create(std::string blockId);

  void LoadAd(const AdRequest& request);
  /// Not loaded: the failed show is reported.
  void Show();
  void Destroy();

  engine::SharedEvent<> OnRewardedAdLoaded;
  engine::SharedEvent<const AdFailureEventArgs&> OnRewardedAdFailedToLoad;
  engine::SharedEvent<> OnRewardedAdOpened;
  engine::SharedEvent<> OnRewardedAdClosed;
  engine::SharedEvent<> OnRewardedAdLeftApplication;
  engine::SharedEvent<> OnRewardedAdShown;
  engine::SharedEvent<const AdFailureEventArgs&> OnRewardedAdFailedToShow;
  engine::SharedEvent<> OnRewardedAdDismissed;
  engine::SharedEvent<const Reward&> OnRewarded;

  /// The reward type it grants.
  static constexpr const char* RewardType = "reward";

 private:
  explicit RewardedAd(std::string blockId) : FullScreenAd(std::move(blockId)) {}
};

}  // namespace sdk::yandex
