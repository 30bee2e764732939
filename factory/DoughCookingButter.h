#pragma once
#include "factory/DoughCookingIngredient.h"

namespace factory {

/// A piece of butter: it slaps into the bowl.
class DoughCookingButter : public DoughCookingIngredient {
 public:
  static constexpr const char* Sound = "s_slap";

 protected:
  engine::Routine UsedAnimCoroutine(FactoryGamePhaseDoughCooking& phase) override;
};

}  // namespace factory
