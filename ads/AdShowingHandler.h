#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "ads/AdType.h"
#include "ads/IAdBehavior.h"
#include "engine/Event.h"

namespace ads {

/// Watches one show of one ad type until it starts or fails; on a failure it calls back,
/// on the thread that reported it. It keeps itself alive through its own subscriptions.
class AdShowingHandler : public std::enable_shared_from_this<AdShowingHandler> {
 public:
  using FailedShowed = std::function<void(IAdBehavior& adBehavior, AdType adType, const std::string& tag)>;

  static std::shared_ptr<AdShowingHandler> Create(IAdBehavior& adBehavior, AdType adType, std::string tag,
                                                  FailedShowed adFailedShowed);

  /// Subscribes to the provider's show reports, then asks it to show.
  void Show();

 private:
  AdShowingHandler(IAdBehavior& adBehavior, AdType adType, std::string tag, FailedShowed adFailedShowed);
  // The first report of the watched type wins; a second one (maybe on another thread) is ignored.
  bool Finish();

  IAdBehavior* _adBehavior;
  AdType _adType;
  std::string _tag;
  FailedShowed _adFailedShowed;
  std::atomic<bool> done_{false};
  std::mutex connectionsMutex_;  // Show sets them on the main thread; Finish may cut them elsewhere
  engine::Connection showed_;
  engine::Connection failedShowed_;
};

}  // namespace ads
