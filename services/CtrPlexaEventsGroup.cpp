/*
 * Builds the event text: type "Banner" with Show gives "Banner-Show".
 */
#include "services/CtrPlexaEventsGroup.h"

namespace services {

void CtrPlexaEventsGroup::Log(const std::string& type, Action action) {
  LogEvent(type + "-" + (action == Action::Show ? "Show" : "Click"));
}

}  // namespace services
