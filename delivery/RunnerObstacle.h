#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace delivery {

class ZumbelSnake;

/// An obstacle of the course: its snake answers a hit.
class RunnerObstacle : public engine::Behaviour {
 public:
  static constexpr float RetreatTime = 0.3f;

  engine::Ref<ZumbelSnake> snakeAnim;

  void Collide();
};

}  // namespace delivery
