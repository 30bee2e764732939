/*
 * Returns the SDKs listed here to their starting state by calling each one's own Reset in turn. An
 * SDK left out of the list keeps its state from one test to the next.
 */
#include "sdk/Analytics.h"
#include "sdk/Callbacks.h"
#include "sdk/DeviceLocale.h"
#include "sdk/Gallery.h"
#include "sdk/LocalNotifications.h"
#include "sdk/NativePopup.h"
#include "sdk/StoreReview.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/engineads/Advertisement.h"
#include "sdk/ironsource/IronSource.h"

namespace sdk {

void ResetAll() {
  Analytics::Reset();
  NativePopup::Reset();
  StoreReview::Reset();
  LocalNotifications::Reset();
  DeviceLocale::Reset();
  Gallery::Reset();
  admob::MobileAds::Reset();
  ironsource::IronSource::Reset();
  engineads::Advertisement::Reset();
}

}  // namespace sdk
