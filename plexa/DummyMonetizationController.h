#pragma once
#include "di/Lifecycle.h"
#include "engine/Event.h"
#include "plexa/IMonetizationController.h"

namespace plexa {

/// A stand-in for builds without remote monetisation: always `Unknown`, never raises.
class DummyMonetizationController : public IMonetizationController {
 public:
  using Interfaces = di::Interfaces<IMonetizationController>;

  engine::Sink<> OnMonetizationTypeUpdated() override { return engine::Sink<>(onMonetizationTypeUpdated_); }
  plexa::MonetizationType MonetizationType() const override { return plexa::MonetizationType::Unknown; }
  void SetForcedType(plexa::MonetizationType) override {}

 private:
  engine::Event<> onMonetizationTypeUpdated_;
};

}  // namespace plexa
