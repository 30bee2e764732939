/*
 * Sends a group's text as the single parameter of a shared root event, keyed by the group title.
 * Inject must run first, as the sender is used unchecked.
 */
#include "services/AbstractEventsGroup.h"

#include <utility>

#include "services/BaseEventsSender.h"
#include "services/Consts.h"

namespace services {

void AbstractEventsGroup::Inject(di::Container& c) { _eventsSender = &c.Resolve<BaseEventsSender>(); }

void AbstractEventsGroup::LogEvent(std::string value) {
  _eventsSender->LogEvent(Consts::AnalyticsRoot, {{std::string(_groupTitle()), std::move(value)}});
}

const std::optional<std::string>& AbstractEventsGroup::GetScreenId() const { return _eventsSender->CurrentScreenId(); }

}  // namespace services
