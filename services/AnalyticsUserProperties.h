#pragma once
#include <string>

#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Event.h"
#include "services/AnalyticsUserPropertiesFactory.h"
#include "services/IAnalyticsUserProperties.h"

namespace services {

/// The registry of user properties; it holds them from its Initialize on.
class AnalyticsUserProperties : public IAnalyticsUserProperties, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<IAnalyticsUserProperties, di::IInitializable>;

  void Inject(di::Container& c) { _analyticsUserPropertiesFactory = &c.Resolve<AnalyticsUserPropertiesFactory>(); }
  /// Makes and starts every property (each reports its start value).
  void Initialize() override { _availableProperties = _analyticsUserPropertiesFactory->GetProperties(); }

  engine::Sink<AnalyticsUserPropertyId> OnUserPropertyUpdated() override {
    return engine::Sink<AnalyticsUserPropertyId>(onUserPropertyUpdated_);
  }
  /// An id without a property (none before Initialize) does nothing.
  void SetPropertyValue(AnalyticsUserPropertyId property, const std::string& value) override {
    auto it = _availableProperties.find(property);
    if (it == _availableProperties.end()) return;
    it->second->SetValue(value);
    onUserPropertyUpdated_.Raise(property);
  }

 private:
  AnalyticsUserPropertiesFactory* _analyticsUserPropertiesFactory = nullptr;
  AnalyticsUserPropertiesTable _availableProperties;  // empty until Initialize
  engine::Event<AnalyticsUserPropertyId> onUserPropertyUpdated_;
};

}  // namespace services
