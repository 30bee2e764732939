/*
 * Passes its click to the rate popup, or does nothing without one.
 */
#include "services/RatePopupCloseButton.h"

#include "services/BaseRatePopup.h"

namespace services {

void RatePopupCloseButton::ButtonAction() {
  if (auto* p = _ratePopup.get()) p->PopupCloseButtonClick();
}

}  // namespace services
