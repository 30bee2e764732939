#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/SharedEvent.h"
#include "sdk/admob/AdTypes.h"

namespace sdk::admob {

/// One banner placement. It shows itself when it has loaded, as the real network does;
/// its events come on the network's thread.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  /// After it, nothing more is reported for this view.
  void Destroy();

  engine::SharedEvent<> OnAdLoaded;
  engine::SharedEvent<const AdError&> OnAdFailedToLoad;
  engine::SharedEvent<> OnAdOpening;
  engine::SharedEvent<> OnAdClosed;
  engine::SharedEvent<> OnAdLeavingApplication;

  // What a person would see, and test-side actions.
  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool loaded() const;
  bool visible() const;
  bool destroyed() const;
  /// The user taps the banner: its overlay opens; CloseOverlay closes it.
  void UserTap();
  void CloseOverlay();

 private:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);

  const std::string adUnitId_;
  const AdSize size_;
  const AdPosition position_;
  mutable std::mutex mutex_;
  bool loaded_ = false;
  bool visible_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::admob
