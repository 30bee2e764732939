/*
 * Supplies a scene table and a progress id; the id is read from the prefs on each call and is "0"
 * while no count is saved.
 */
#include "services/AnalyticsEventsData.h"

#include "engine/Prefs.h"

namespace services {

const std::map<int, std::string>& AnalyticsEventsData::ScenesIds() {
  static const std::map<int, std::string> ids{{1, "MainMenu"}, {2, "Factory"}, {3, "Runner"}};
  return ids;
}

std::string AnalyticsEventsData::CurrentGameCycleId() {
  return std::to_string(engine::PlayerPrefs::GetInt("CakeCount", 0));
}

}  // namespace services
