/*
 * Eases the speed toward its target at a fixed rate and moves the layers by the distance covered
 * in that physics step.
 */
#include "delivery/ParallaxController.h"

#include <algorithm>

#include "engine/Time.h"

namespace delivery {

void ParallaxController::Start() {
  for (ParallaxLayer& layer : backgroundConfig) {
    // The camera goes first, as Prewarm fills the width taken from it.
    layer.SetCamera(backgroundCamera.get());
    layer.Prewarm();
  }
}

void ParallaxController::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  const float coef = newSpeedTMP > speed ? speedIncreaseCoef : speedDecreaseCoef;
  const float step = coef * dt;
  // Clamped at the target: from 4 toward 4.05 with a step of 0.1 gives 4.05, not 4.1.
  speed = newSpeedTMP > speed ? std::min(newSpeedTMP, speed + step) : std::max(newSpeedTMP, speed - step);
  for (ParallaxLayer& layer : backgroundConfig) layer.Move(speed * dt);
}

}  // namespace delivery
