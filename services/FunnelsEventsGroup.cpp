/*
 * Keeps the id of the current funnel screen and notifies listeners when it is set; starting a
 * screen also logs an event.
 */
#include "services/FunnelsEventsGroup.h"

namespace services {

void FunnelsEventsGroup::StartScreen(const std::string& screenId) {
  if (screenId.empty()) return;
  SetScreen(screenId);
  // Logged after SetScreen, so listeners have already run with the new id current.
  LogEvent(screenId + "_start");
}

void FunnelsEventsGroup::ContinueScreen(const std::string& screenId) {
  if (screenId.empty()) return;
  SetScreen(screenId);
}

// Raises the event even when the same id is set again.
void FunnelsEventsGroup::SetScreen(const std::string& screenId) {
  currentScreenId_ = screenId;
  onChangeScreen_.Raise();
}

std::optional<std::string> FunnelsEventsGroup::SceneScreenId(int level) {
  const auto& ids = AnalyticsEventsData::ScenesIds();
  auto it = ids.find(level);
  if (it == ids.end()) return std::nullopt;
  return it->second;
}

}  // namespace services
