/*
 * Sends a property value to analytics and then writes the same value to the debug log. Inject must
 * come first, since SetValue uses both services unchecked; the subclass supplies the property id.
 */
#include "services/AbstractAnalyticsUserProperty.h"

#include <string>

#include "core/DebugServiceTagConsts.h"
#include "engine/Math.h"

namespace services {

void AbstractAnalyticsUserProperty::Inject(di::Container& c) {
  _debugService = &c.Resolve<core::IDebugService>();
  _analyticsService = &c.Resolve<IAnalyticsService>();
}

void AbstractAnalyticsUserProperty::SetValue(std::string_view value) {
  _analyticsService->SetUserProperty(_property(), value);
  _debugService->Log(core::DebugServiceTagConsts::ANALYTICS,
                     "PROPERTY: set " + std::string(ToString(_property())) + " to value " + std::string(value),
                     engine::Color{1, 0, 1, 1});
}

}  // namespace services
