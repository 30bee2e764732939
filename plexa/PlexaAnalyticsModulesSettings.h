#pragma once
#include "plexa/IAnalyticsModulesSettings.h"

namespace di {
class Container;
}

namespace plexa {

class PlexaDataHolder;

/// Reads the analytics modules' switches from this app's remote information.
class PlexaAnalyticsModulesSettings : public IAnalyticsModulesSettings {
 public:
  void Inject(di::Container& c);
  /// The `Status` of the first entry of that exact id; false with no information, no
  /// statuses or no such entry.
  bool IsModuleActive(const std::string& moduleId) const override;

 private:
  PlexaDataHolder* _plexaDataHolder = nullptr;
};

}  // namespace plexa
