#pragma once
#include <map>
#include <memory>

#include "core/IAnalyticsUserProperties.h"
#include "di/Container.h"
#include "services/AbstractAnalyticsUserProperty.h"

namespace services {

using AnalyticsUserPropertiesTable = std::map<core::AnalyticsUserPropertyId, std::unique_ptr<AbstractAnalyticsUserProperty>>;

/// Makes the seven user properties, each injected by the container and started.
class AnalyticsUserPropertiesFactory {
 public:
  void Inject(di::Container& c) { container_ = &c; }
  /// A new table, one started property per id.
  AnalyticsUserPropertiesTable GetProperties();

 private:
  template <class P>
  void Add(AnalyticsUserPropertiesTable& table);

  di::Container* container_ = nullptr;
};

}  // namespace services
