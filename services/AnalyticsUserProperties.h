#pragma once
#include <string>

#include "core/IAnalyticsUserProperties.h"
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Event.h"
#include "services/AnalyticsUserPropertiesFactory.h"

namespace services {

/// The registry of user properties; it holds them from its Initialize on.
class AnalyticsUserProperties : public core::IAnalyticsUserProperties, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<core::IAnalyticsUserProperties, di::IInitializable>;

  void Inject(di::Container& c) { _analyticsUserPropertiesFactory = &c.Resolve<AnalyticsUserPropertiesFactory>(); }
  /// Makes and starts every property (each reports its start value).
  void Initialize() override { _availableProperties = _analyticsUserPropertiesFactory->GetProperties(); }

  engine::Sink<core::AnalyticsUserPropertyId> OnUserPropertyUpdated() override {
    return engine::Sink<core::AnalyticsUserPropertyId>(onUserPropertyUpdated_);
  }
  /// An id without a property (none before Initialize) does nothing.
  void SetPropertyValue(core::AnalyticsUserPropertyId property, const std::string& value) override {
    auto it = _availableProperties.find(property);
    if (it == _availableProperties.end()) return;
    it->second->SetValue(value);
    onUserPropertyUpdated_.Raise(property);
  }

 private:
  AnalyticsUserPropertiesFactory* _analyticsUserPropertiesFactory = nullptr;
  AnalyticsUserPropertiesTable _availableProperties;  // empty until Initialize
  engine::Event<core::AnalyticsUserPropertyId> onUserPropertyUpdated_;
};

}  // namespace services
