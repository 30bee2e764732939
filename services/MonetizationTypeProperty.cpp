/*
 * Copies the controller's monetization type, as text, into the user property on each update it
 * reports.
 */
#include "services/MonetizationTypeProperty.h"

#include <string>

namespace services {

void MonetizationTypeProperty::Inject(di::Container& c) {
  AbstractAnalyticsUserProperty::Inject(c);
  _monetizationController = &c.Resolve<plexa::IMonetizationController>();
}

void MonetizationTypeProperty::Init() {
  // Sets nothing by itself; the type is read when the event is raised, not when subscribing.
  updated_ = _monetizationController->OnMonetizationTypeUpdated().Subscribe(
      [this] { SetValue(plexa::EnumText(_monetizationController->MonetizationType())); });
}

}  // namespace services
