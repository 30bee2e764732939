#pragma once
#include "services/AbstractAnalyticsUserProperty.h"
#include "services/AnalyticsEventsData.h"

namespace services {

/// The player's progress: the number of finished deliveries.
class CycleNumberProperty : public AbstractAnalyticsUserProperty {
 public:
  core::AnalyticsUserPropertyId _property() const override { return core::AnalyticsUserPropertyId::CycleNumber; }
  void Init() override { SetValue(AnalyticsEventsData::CurrentGameCycleId()); }
};

}  // namespace services
