#pragma once
#include <string>

#include "engine/Event.h"

namespace core {

/// The user-property ids; a value's name is the property's name on the wire.
enum class AnalyticsUserPropertyId {
  Language = 0,
  CycleNumber = 1,
  MonetizationStatus = 2,
  MonetizationType = 3,
  BannersPerUser = 10,
  InterstitialsPerUser = 11,
  RewardsPerUser = 12,
};

/// The analytics user-property registry. Optional: callers test it before use.
class IAnalyticsUserProperties {
 public:
  virtual ~IAnalyticsUserProperties() = default;
  /// Raised with the id of a property whose value was set.
  virtual engine::Sink<AnalyticsUserPropertyId> OnUserPropertyUpdated() = 0;
  virtual void SetPropertyValue(AnalyticsUserPropertyId property, const std::string& value) = 0;
};

}  // namespace core
