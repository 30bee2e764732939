#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "factory/DoughCookingIngredient.h"

namespace engine {
class ParticleSystem;
}
namespace kit {
class Sprite;
}

namespace factory {

/// A granular ingredient: it is shaken out over the bowl in a stream. Its use counts before
/// its sprites have faded.
class DoughCookingLoose : public DoughCookingIngredient {
 public:
  /// Added to the pouring point.
  engine::Vector3 _offset{};
  /// Faded out after the use.
  std::vector<engine::Ref<kit::Sprite>> _sprites;
  /// The pouring stream.
  engine::Ref<engine::ParticleSystem> _particles;

  static constexpr const char* Sound = "s_topping";

 protected:
  engine::Routine UsedAnimCoroutine(FactoryGamePhaseDoughCooking& phase) override;
};

}  // namespace factory
