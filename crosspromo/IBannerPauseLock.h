#pragma once

namespace plexa {

/// The ad banner's pause lock as the big icon holds it: while any lock is held the banner is
/// off screen (the app binds the ad banner controller's pause behind it).
class IBannerPauseLock {
 public:
  virtual ~IBannerPauseLock() = default;
  virtual void Pause(const void* lockObject) = 0;
  virtual void Resume(const void* lockObject) = 0;
};

}  // namespace plexa
