#pragma once
#include "crosspromo/IBannerPauseLock.h"

namespace di {
class Container;
}
namespace ads {
class AdvertismentBannerController;
}

namespace plexa {

/// The big icon's lock on the ad banner controller's banner pause.
class AdvertismentBannerPauseLock : public IBannerPauseLock {
 public:
  void Inject(di::Container& c);
  void Pause(const void* lockObject) override;
  void Resume(const void* lockObject) override;

 private:
  ads::AdvertismentBannerController* _bannerController = nullptr;
};

}  // namespace plexa
