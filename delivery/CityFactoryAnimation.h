#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "media/ParticleSystem.h"

namespace delivery {

/// The factory building squashes a little and puffs smoke, again and again.
class CityFactoryAnimation : public core::BaseSceneBehaviour {
 public:
  float timeRange = 0.8f;
  engine::Ref<engine::ParticleSystem> smoke;
  float startDelay = 0;

  void Start() override { StartRoutine(Animate()); }

 private:
  engine::Routine Animate();
};

}  // namespace delivery
