/*
 * Finds a scene's cameras by index or id and starts zoom and move tweens on them. Lookups return
 * pointers to the stored cameras, so changes reach the scene's own entries, and those into the
 * additional list stay valid only until that vector reallocates or loses the entry.
 */
#include "core/SceneCameras.h"

#include "physics/Camera.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace core {

AdditionalCamera* SceneCameras::GetAdditionalCamera(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _additionalCameras.size()) return nullptr;
  return &_additionalCameras[static_cast<size_t>(index)];
}

BaseSceneCamera* SceneCameras::GetCamera(const std::string& id) {
  if (id == MainCameraId) return MainCamera();
  if (id == UiCameraId) return UiCamera();
  // Iterates by reference because the address is returned; a copy would leave a dangling pointer.
  for (auto& camera : _additionalCameras)
    if (camera.Id() == id) return &camera;
  return nullptr;
}

tween::Tween SceneCameras::ZoomCamera(const BaseSceneCamera& sceneCamera, float zoomValue, float time) {
  // The raw pointer is taken once here, so the tween stays on this toolkit camera even if the
  // scene camera later refers to another.
  engine::Camera* kitCamera = sceneCamera.KitCamera();
  if (!kitCamera) return {};
  // The camera is the tween's target: destroying it ends the tween before the setter runs.
  return tween::To([kitCamera] { return kitCamera->zoomFactor; }, [kitCamera](float v) { kitCamera->zoomFactor = v; },
                   zoomValue, time)
      .SetTarget(kitCamera);
}

tween::Tween SceneCameras::MoveCamera(const BaseSceneCamera& sceneCamera, engine::Vector2 pos, float time) {
  engine::Transform* transform = sceneCamera.Transform();
  if (!transform) return {};
  return tween::LocalMove(*transform, {pos.x, pos.y, 0}, time).SetEase(tween::Ease::Linear);
}

}  // namespace core
