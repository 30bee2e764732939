#pragma once
#include <string>

namespace plexa {

/// The remote on/off switch of analytics modules.
class IAnalyticsModulesSettings {
 public:
  virtual ~IAnalyticsModulesSettings() = default;
  /// False unless this app's information lists the module as on.
  virtual bool IsModuleActive(const std::string& moduleId) const = 0;
};

}  // namespace plexa
