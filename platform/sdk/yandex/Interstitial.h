#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/SharedEvent.h"
#include "sdk/yandex/AdTypes.h"

namespace sdk::yandex {

/// One full-screen ad: shown, it opens the stand-in's ad screen and reports itself shown;
/// a tap on the close button dismisses it. Its events come on the network's thread.
class Interstitial : public std::enable_shared_from_this<Interstitial> {
 public:
  static std::shared_ptr<Interstitial> Create(std::string blockId);

  void LoadAd(const AdRequest& request);
  /// Loaded and not shown yet.
  bool IsLoaded() const;
  /// Not loaded: the failed show is reported.
  void Show();
  void Destroy();

  engine::SharedEvent<> OnInterstitialLoaded;
  engine::SharedEvent<const AdFailureEventArgs&> OnInterstitialFailedToLoad;
  engine::SharedEvent<> OnInterstitialOpened;
  engine::SharedEvent<> OnInterstitialClosed;
  engine::SharedEvent<> OnInterstitialLeftApplication;
  engine::SharedEvent<> OnInterstitialShown;
  engine::SharedEvent<const AdFailureEventArgs&> OnInterstitialFailedToShow;
  engine::SharedEvent<> OnInterstitialDismissed;

  const std::string& blockId() const { return blockId_; }
  bool destroyed() const;

 private:
  explicit Interstitial(std::string blockId) : blockId_(std::move(blockId)) {}

  const std::string blockId_;
  mutable std::mutex mutex_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::yandex
