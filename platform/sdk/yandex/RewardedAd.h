#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/SharedEvent.h"
#include "sdk/yandex/AdTypes.h"

namespace sdk::yandex {

/// One rewarded ad: shown, it plays on the stand-in's ad screen, rewards once it has played
/// (unless the network is set never to reward) and is dismissed by a tap on the close
/// button, also after its reward. Its events come on the network's thread.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  static std::shared_ptr<RewardedAd> Create(std::string blockId);

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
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

  const std::string& blockId() const { return blockId_; }
  bool destroyed() const;

  /// The reward type it grants.
  static constexpr const char* RewardType = "reward";

 private:
  explicit RewardedAd(std::string blockId) : blockId_(std::move(blockId)) {}

  const std::string blockId_;
  mutable std::mutex mutex_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::yandex
