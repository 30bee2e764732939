#pragma once
#include "core/BaseSceneBehaviour.h"

namespace delivery {

/// Darkens every toolkit sprite of a house.
class CityHouseDarker : public core::BaseSceneBehaviour {
 public:
  float darkness = 0.35f;

  void DarkHouse();
};

}  // namespace delivery
