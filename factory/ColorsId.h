#pragma once
#include "core/BaseSceneBehaviour.h"
#include "factory/FactoryColorsId.h"

namespace factory {

/// Tags a display template with the item it shows.
class ColorsId : public core::BaseSceneBehaviour {
 public:
  FactoryColorsId _colorId = FactoryColorsId::none;

  FactoryColorsId ColorId() const { return _colorId; }
};

}  // namespace factory
