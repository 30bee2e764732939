#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/SharedEvent.h"
#include "sdk/admob/AdTypes.h"

namespace sdk::admob {

/// One rewarded ad: shown, it plays on the stand-in's ad screen, earns its reward once it has
/// played (unless the network is set never to reward), and closes on a tap of the close
/// button. After a show, a close or a failed load it is no longer loaded.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  static std::shared_ptr<RewardedAd> Create(std::string adUnitId);

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  /// Not loaded: the failed show is reported.
  void Show();
  void Destroy();

  engine::SharedEvent<> OnAdLoaded;
  engine::SharedEvent<const AdError&> OnAdFailedToLoad;
  engine::SharedEvent<> OnAdOpening;
  engine::SharedEvent<const AdError&> OnAdFailedToShow;
  engine::SharedEvent<const Reward&> OnUserEarnedReward;
  engine::SharedEvent<> OnAdClosed;

  const std::string& adUnitId() const { return adUnitId_; }

  /// The reward type it grants.
  static constexpr const char* RewardType = "reward";

 private:
  explicit RewardedAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  const std::string adUnitId_;
  mutable std::mutex mutex_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::admob
