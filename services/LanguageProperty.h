#pragma once
#include "sdk/DeviceLocale.h"
#include "services/AbstractAnalyticsUserProperty.h"

namespace services {

/// The player's language: the device's at start, then each language the app switches to.
class LanguageProperty : public AbstractAnalyticsUserProperty {
 public:
  core::AnalyticsUserPropertyId _property() const override { return core::AnalyticsUserPropertyId::Language; }
  void Init() override { SetValue(sdk::DeviceLocale::Language()); }
};

}  // namespace services
