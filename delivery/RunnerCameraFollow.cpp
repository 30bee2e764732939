/*
 * Places the camera each frame half a view ahead of the target, so the target sits at the left
 * edge until a limit holds the camera.
 */
#include "delivery/RunnerCameraFollow.h"

#include <algorithm>

namespace delivery {

void RunnerCameraFollow::Start() {
  // SetXMax and Update take half the view from this width, which is zero until Start has run.
  if (engine::Camera* cam = camera.get()) cameraRect = {cam->halfWidth() * 2, cam->halfHeight() * 2};
}

void RunnerCameraFollow::SetXMax(float value) {
  const float half = cameraRect.x / 2;
  // With a view 10 wide, half is 5: a value of 3 gives 5, and 40 gives 45.
  xMax = value < half ? half : value + half;
}

void RunnerCameraFollow::Update() {
  engine::Camera* cam = camera.get();
  engine::GameObject* followed = target.get();
  if (!cam || !followed) return;
  const float half = cameraRect.x / 2;
  engine::Vector3 p = cam->transform().position();
  // The upper limit wins should the two cross.
  p.x = std::min(std::max(followed->transform().position().x + half, xMin + half), xMax);
  cam->transform().SetPosition(p);
}

}  // namespace delivery
