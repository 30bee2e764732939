/*
 * Supplies a fixed scene name table and a progress id built from two saved counters, read afresh
 * on each call.
 */
#include "services/AdvanceEventsData.h"

#include "engine/Prefs.h"

namespace services {

const std::map<core::LevelId, std::string>& AdvanceEventsData::ScenesIds() {
  static const std::map<core::LevelId, std::string> ids{
      {core::LevelId::MainMenu, "MainMenu"}, {core::LevelId::Factory, "Factory"}, {core::LevelId::Runner, "Runner"}};
  return ids;
}

// A counter not yet saved reads as 0, so a first run gives "0_0".
std::string AdvanceEventsData::CurrentGameCycleId() {
  return std::to_string(engine::PlayerPrefs::GetInt("BIG_CYCLE_COUNT", 0)) + "_" +
         std::to_string(engine::PlayerPrefs::GetInt("CakeCount", 0));
}

}  // namespace services
