/*
 * Joins an activity name and an action name with a dash, so an accepted push prompt is logged as
 * "Push-Agree".
 */
#include "services/CrPushRateEventsGroup.h"

#include <string>

namespace services {
namespace {

const char* ActivityName(CrPushRateEventsGroup::ActivityType activity) {
  return activity == CrPushRateEventsGroup::ActivityType::Push ? "Push" : "Rate";
}

const char* ActionName(CrPushRateEventsGroup::ActionType action) {
  switch (action) {
    case CrPushRateEventsGroup::ActionType::Open: return "Open";
    case CrPushRateEventsGroup::ActionType::Agree: return "Agree";
    case CrPushRateEventsGroup::ActionType::Refuse: return "Refuse";
  }
  // Reached only by a value outside the enumerators, such as one made by a cast; the text would
  // then be "Push-".
  return "";
}

}  // namespace

void CrPushRateEventsGroup::Log(ActivityType activity, ActionType action) {
  LogEvent(std::string(ActivityName(activity)) + "-" + ActionName(action));
}

}  // namespace services
