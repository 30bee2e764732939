/*
 * Raises the rate page's result: true for Good, false for Bad.
 */
#include "services/RatePopupSmileButton.h"

#include "services/RatePage.h"

namespace services {

void RatePopupSmileButton::ButtonAction() {
  if (auto* p = _ratePage.get()) p->RateResult(_rate == Rate::Good);
}

}  // namespace services
