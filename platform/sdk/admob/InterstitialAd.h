#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/SharedEvent.h"
#include "sdk/admob/AdTypes.h"

namespace sdk::admob {

/// One full-screen ad. Shown, it opens the stand-in's ad screen; a tap on its close button
/// closes it. Its events come on the network's thread.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);

  void LoadAd(const AdRequest& request);
  /// Loaded and not shown yet.
  bool IsLoaded() const;
  void Show();
  void Destroy();

  engine::SharedEvent<> OnAdLoaded;
  engine::SharedEvent<const AdError&> OnAdFailedToLoad;
  engine::SharedEvent<> OnAdOpening;
  engine::SharedEvent<> OnAdClosed;
  engine::SharedEvent<> OnAdLeavingApplication;

  const std::string& adUnitId() const { return adUnitId_; }
  bool destroyed() const;

 private:
  explicit InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

  const std::string adUnitId_;
  mutable std::mutex mutex_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::admob
