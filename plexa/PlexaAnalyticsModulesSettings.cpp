/*
 * Answers whether an analytics module is on by searching the app information held by
 * PlexaDataHolder at the time of the call.
 */
#include "plexa/PlexaAnalyticsModulesSettings.h"

#include "di/Container.h"
#include "plexa/PlexaDataHolder.h"

namespace plexa {

// The holder is optional here: without one, every module reports inactive.
void PlexaAnalyticsModulesSettings::Inject(di::Container& c) { _plexaDataHolder = c.TryResolve<PlexaDataHolder>(); }

bool PlexaAnalyticsModulesSettings::IsModuleActive(const std::string& moduleId) const {
  if (!_plexaDataHolder) return false;
  // This shared pointer keeps the list alive during the search.
  auto info = _plexaDataHolder->AppInfoData();
  if (!info || !info->AnalyticsModulesStatuses || !info->AnalyticsModulesStatuses->Statuses) return false;
  for (const PlexaAnalyticsModuleStatus& s : *info->AnalyticsModulesStatuses->Statuses)
    if (s.ModuleId && *s.ModuleId == moduleId) return s.Status;
  return false;
}

}  // namespace plexa
