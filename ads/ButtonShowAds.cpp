/*
 * Passes the button's action to the advertising facade as an interstitial request, so the facade's
 * ads-enabled check applies.
 */
#include "ads/ButtonShowAds.h"

#include "ads/AdvertismentController.h"
#include "di/Container.h"

namespace ads {

void ButtonShowAds::Inject(di::Container& c) {
  ui::AbstractButton::Inject(c);
  _advertismentController = &c.Resolve<AdvertismentController>();
}

void ButtonShowAds::ButtonAction() { _advertismentController->Show(AdType::Interstitial, ""); }

}  // namespace ads
