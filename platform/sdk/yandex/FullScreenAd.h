#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/yandex/AdTypes.h"

namespace sdk::yandex {

/// What the interstitial and the rewarded ad share: their block, and whether they have
/// loaded, been shown or been destroyed.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  /// Loaded and not shown yet.
  bool IsLoaded() const;
  const std::string& blockId() const { return blockId_; }
  bool destroyed() const;

 protected:
  explicit FullScreenAd(std::string blockId) : blockId_(std::move(blockId)) {}

  /// Answers a load by the kit's draw: marks the ad loaded and runs `loaded`, or runs
  /// `failed`, on the network's thread; nothing once the ad is destroyed.
  void AnswerLoad(std::shared_ptr<FullScreenAd> self, std::function<void()> loaded,
                  std::function<void(const AdFailureEventArgs&)> failed);
  /// True once the ad is loaded and now shown; otherwise `failed` is told on the network's
  /// thread.
  bool BeginShow(std::function<void()> failed);
  void MarkDestroyed();

 private:
  const std::string blockId_;
  mutable std::mutex mutex_;
  bool loaded_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::yandex
