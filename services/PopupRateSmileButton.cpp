/*
 * Passes the tapped face's rating to its popup; without a popup the tap does nothing.
 */
#include "services/PopupRateSmileButton.h"

#include "services/PopupRate.h"

namespace services {

void PopupRateSmileButton::ButtonAction() {
  if (auto* p = _popupRate.get()) p->Rate(_rate);
}

}  // namespace services
