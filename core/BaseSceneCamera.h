#pragma once
#include "engine/Object.h"
#include "engine/Transform.h"
#include "physics/Camera.h"

namespace core {

/// A camera as a scene records it: its transform, the engine camera and the camera the
/// toolkit draws through (the same engine camera type here).
struct BaseSceneCamera {
  engine::Transform* _transform = nullptr;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Camera> _kitCamera;

  engine::Transform* Transform() const { return _transform; }
  engine::Camera* Camera() const { return _camera.get(); }
  engine::Camera* KitCamera() const { return _kitCamera.get(); }
};

}  // namespace core
