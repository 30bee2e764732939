#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace delivery {

class RunnerPlayerController;

/// On the flyer's trigger collider: a touched obstacle is a hit; anything else is ignored.
class RunnerPlayerCollisionDetector : public engine::Behaviour {
 public:
  engine::Ref<RunnerPlayerController> playerController;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace delivery
