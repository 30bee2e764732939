#pragma once
#include <vector>

#include "delivery/ParallaxLayer.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "physics/Camera.h"

namespace delivery {

/// The run's scrolling background. Its speed follows the flyer, set directly every physics
/// step, or eases toward a target.
class ParallaxController : public engine::Behaviour {
 public:
  /// Moved in list order.
  std::vector<ParallaxLayer> backgroundConfig;
  engine::Ref<engine::Camera> backgroundCamera;
  float speed = 0;
  /// Units per second per second toward a higher target, and toward a lower one.
  float speedIncreaseCoef = 5;
  float speedDecreaseCoef = 10;
  float newSpeedTMP = 0;

  /// Gives every layer the camera and fills the view.
  void Start() override;
  /// Eases the speed, then moves every layer.
  void FixedUpdate() override;

  float RealSpeed() const { return speed; }
  /// The target only: the speed eases toward it.
  void SetSpeed(float newSpeed) { newSpeedTMP = newSpeed; }
  /// The target and the speed at once.
  void SetRealSpeed(float newSpeed) {
    newSpeedTMP = newSpeed;
    speed = newSpeed;
  }
};

}  // namespace delivery
