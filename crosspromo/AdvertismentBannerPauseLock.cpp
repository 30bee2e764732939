/*
 * Forwards pause and resume, with the caller's lock object, to the pause held by the banner
 * controller; if the controller or its pause is absent, both calls do nothing.
 */
#include "crosspromo/AdvertismentBannerPauseLock.h"

#include "ads/AdvertismentBannerController.h"
#include "di/Container.h"

namespace plexa {

void AdvertismentBannerPauseLock::Inject(di::Container& c) { _bannerController = c.TryResolve<ads::AdvertismentBannerController>(); }

void AdvertismentBannerPauseLock::Pause(const void* lockObject) {
  if (_bannerController && _bannerController->BannerPause()) _bannerController->BannerPause()->Pause(lockObject);
}

void AdvertismentBannerPauseLock::Resume(const void* lockObject) {
  if (_bannerController && _bannerController->BannerPause()) _bannerController->BannerPause()->Resume(lockObject);
}

}  // namespace plexa
