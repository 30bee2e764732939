/*
 * Passes a press to the rate controller together with two callbacks that lead back to the button's
 * overridable success hooks; the services are optional, and without a rate controller a press does
 * nothing.
 */
#include "services/Common/Rate/RateButton.h"

#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "services/IParentalControl.h"
#include "services/RateController.h"

namespace services::Common::Rate {

void RateButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _parentalControl = c.TryResolve<IParentalControl>();
  _rateController = c.TryResolve<RateController>();
}

void RateButton::ButtonAction() {
  if (_rateController)
    _rateController->RateNow([this] { ParentalControlSuccess(); }, [this] { InternetSuccess(); });
}

}  // namespace services::Common::Rate
