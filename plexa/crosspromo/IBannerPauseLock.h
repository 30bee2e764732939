#pragma once

namespace plexa {

/// The ad banner's pause lock as the big icon holds it: while any lock is held the banner is
/// off screen. The ad mediation's banner controller provides it; until it is bound, the big
/// icon opens without pausing a banner (none is shown then).
class IBannerPauseLock {
 public:
  virtual ~IBannerPauseLock() = default;
  virtual void Pause(const void* lockObject) = 0;
  virtual void Resume(const void* lockObject) = 0;
};

}  // namespace plexa
