/*
 * Passes a touch on to the flyer's Collide when the other object itself carries a RunnerObstacle;
 * a missing flyer makes it do nothing.
 */
#include "delivery/RunnerPlayerCollisionDetector.h"

#include "delivery/RunnerObstacle.h"
#include "delivery/RunnerPlayerController.h"
#include "engine/GameObject.h"
#include "physics/Collider.h"

namespace delivery {

void RunnerPlayerCollisionDetector::OnTriggerEnter(engine::Collider& other) {
  auto* obstacle = other.gameObject().GetComponent<RunnerObstacle>();
  if (!obstacle) return;
  if (RunnerPlayerController* player = playerController.get()) player->Collide(*obstacle);
}

}  // namespace delivery
