#pragma once
#include "core/BaseSceneBehaviour.h"
#include "factory/FactoryDecorsId.h"

namespace factory {

/// Tags a display template with the item it shows.
class DecorsId : public core::BaseSceneBehaviour {
 public:
  FactoryDecorsId _decorId = FactoryDecorsId::none;

  FactoryDecorsId DecorId() const { return _decorId; }
};

}  // namespace factory
