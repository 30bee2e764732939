#pragma once
#include <thread>
#include <vector>

#include "ads/IAdBehavior.h"
#include "engine/Event.h"

namespace ads {

/// A set of locks: while any is held the banner is off screen and the rotation stands still.
/// It holds the provider itself as a lock while a cross-promotion full-screen ad is up.
/// Locks change on the main thread only.
class AdvertismentBannerPause {
 public:
  explicit AdvertismentBannerPause(IAdBehavior& masterAdBehavior);

  /// A second Pause with the same object holds one lock.
  void Pause(const void* lockObject);
  /// An object that holds no lock is ignored.
  void Resume(const void* lockObject);
  bool Paused() const { return !_lockObjects.empty(); }

 private:
  void Refresh();
  // Provider reports may come on a network's thread; only cross-promotion ones act.
  void OnProviderReport(const std::string& adBehaviorId, AdType adType, bool showed);

  IAdBehavior* _masterAdBehavior;
  std::vector<const void*> _lockObjects;
  std::thread::id mainThread_ = std::this_thread::get_id();
  std::shared_ptr<AdvertismentBannerPause*> self_;
  engine::Connections connections_;
};

}  // namespace ads
