#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/SharedEvent.h"
#include "sdk/yandex/AdTypes.h"

namespace sdk::yandex {

/// One banner block. It shows itself when it has loaded; its events come on the network's
/// thread.
class Banner : public std::enable_shared_from_this<Banner> {
 public:
  static std::shared_ptr<Banner> Create(std::string blockId, AdSize size, AdPosition position);

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  /// After it, nothing more is reported for this banner.
  void Destroy();

  engine::SharedEvent<> OnAdLoaded;
  engine::SharedEvent<const AdFailureEventArgs&> OnAdFailedToLoad;
  engine::SharedEvent<> OnAdOpened;
  engine::SharedEvent<> OnAdClosed;
  engine::SharedEvent<> OnAdLeftApplication;

  // What a person would see, and test-side actions.
  const std::string& blockId() const { return blockId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool visible() const;
  bool destroyed() const;
  /// The user taps the banner: its ad opens; CloseOverlay closes it.
  void UserTap();
  void CloseOverlay();

 private:
  Banner(std::string blockId, AdSize size, AdPosition position);

  const std::string blockId_;
  const AdSize size_;
  const AdPosition position_;
  mutable std::mutex mutex_;
  bool loaded_ = false;
  bool visible_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::yandex
