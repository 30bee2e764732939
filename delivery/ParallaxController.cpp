#include "delivery/ParallaxController.h"

#include <algorithm>

#include "engine/Time.h"

namespace delivery {

void ParallaxController::FixedUpdate() {
  const float dt = engine::Time::fixedDeltaTime();
  const float coef = newSpeedTMP > speed ? speedIncreaseCoef : speedDecreaseCoef;
  const float step = coef * dt;
  speed = newSpeedTMP > speed ? std::min(newSpeedTMP, speed + step) : std::max(newSpeedTMP, speed - step);
}

}  // namespace delivery
