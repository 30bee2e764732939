#pragma once
#include <string_view>

#include "core/IAnalyticsUserProperties.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "services/IAnalyticsService.h"

namespace services {

/// One user property: knows its id, sets its start value in Init and forwards every value to
/// the analytics sink with a debug line.
class AbstractAnalyticsUserProperty {
 public:
  virtual ~AbstractAnalyticsUserProperty() = default;

  virtual void Inject(di::Container& c);
  virtual core::AnalyticsUserPropertyId _property() const = 0;
  virtual void Init() = 0;
  void SetValue(std::string_view value);

 protected:
  core::IDebugService* _debugService = nullptr;
  IAnalyticsService* _analyticsService = nullptr;
};

}  // namespace services
