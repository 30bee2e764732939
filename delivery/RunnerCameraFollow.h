#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "physics/Camera.h"

namespace delivery {

/// Keeps the run camera ahead of the flyer, within the course's limits.
class RunnerCameraFollow : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> camera;
  engine::Vector2 cameraRect{};
  engine::Ref<engine::GameObject> target;
  float xMin = 0;
  float xMax = 0;

  void Start() override;
  void Update() override;

  /// Below half the visible width the limit is that half; otherwise the value plus it.
  void SetXMax(float value);
  float RectX() const { return cameraRect.x; }
};

}  // namespace delivery
