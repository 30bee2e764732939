#pragma once
#include "engine/Event.h"
#include "plexa/MonetizationType.h"

namespace plexa {

/// The one current monetisation type of this device, from the remote data or a debug override.
class IMonetizationController {
 public:
  virtual ~IMonetizationController() = default;

  /// Raised each time a type has been taken from newly arrived data, changed or not.
  virtual engine::Sink<> OnMonetizationTypeUpdated() = 0;
  /// The override when one is set, else the type of the last data.
  virtual plexa::MonetizationType MonetizationType() const = 0;
  /// Overrides the type until set back to `Unknown`; raises nothing.
  virtual void SetForcedType(plexa::MonetizationType monetizationType) = 0;
};

}  // namespace plexa
