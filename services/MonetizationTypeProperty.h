#pragma once
#include "engine/Event.h"
#include "plexa/IMonetizationController.h"
#include "services/AbstractAnalyticsUserProperty.h"

namespace services {

/// The remote monetisation type's name; unset until the first monetisation data arrive.
class MonetizationTypeProperty : public AbstractAnalyticsUserProperty {
 public:
  core::AnalyticsUserPropertyId _property() const override { return core::AnalyticsUserPropertyId::MonetizationType; }
  void Inject(di::Container& c) override;
  void Init() override;

 private:
  plexa::IMonetizationController* _monetizationController = nullptr;
  engine::Connection updated_;
};

}  // namespace services
