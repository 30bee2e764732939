/*
 * Compares the shape of the camera's visible world area with a limit and gives the listed objects
 * one common scale.
 */
#include "core/PlatformController.h"

namespace core {

void PlatformController::Awake() { ScaleForWideScreen(); }

void PlatformController::ScaleForWideScreen() {
  const engine::Camera* camera = _camera.get();
  if (!camera) return;
  const engine::Rect extents = camera->visibleWorldRect();
  // The height test guards the division. A 16:10 view (1.6) is scaled, a 4:3 view (1.33) is not.
  if (extents.height <= 0 || extents.width / extents.height <= WideScreenRatio) return;
  for (const auto& object : _scaleObjects)
    if (engine::GameObject* go = object.get()) go->transform().SetLocalScale({_scaleKoef, _scaleKoef, 1});
}

}  // namespace core
