#pragma once
#include <string>
#include <vector>

#include "core/AdditionalCamera.h"
#include "core/BaseSceneBehaviour.h"
#include "core/BaseSceneCamera.h"
#include "engine/Math.h"
#include "tween/Tween.h"

namespace core {

/// A scene's cameras: the main camera of the game world, the interface camera of the
/// screens drawn over it, and any further cameras, found by role or by id and moved or
/// zoomed with a tween. The scene installer binds it into the scene's container.
class SceneCameras : public BaseSceneBehaviour {
 public:
  /// Set in the scene.
  BaseSceneCamera _mainCamera;
  BaseSceneCamera _uiCamera;
  std::vector<AdditionalCamera> _additionalCameras;

  /// The reserved ids of the two fixed cameras.
  static constexpr const char* MainCameraId = "MainCamera";
  static constexpr const char* UiCameraId = "UiCamera";

  BaseSceneCamera* MainCamera() { return &_mainCamera; }
  BaseSceneCamera* UiCamera() { return &_uiCamera; }
  /// The additional camera at that list position; null for a negative index or one not below the count.
  AdditionalCamera* GetAdditionalCamera(int index);
  /// The reserved ids give the fixed cameras, even when an additional camera carries the same
  /// id; any other id the first additional camera of exactly that id; null when none matches.
  BaseSceneCamera* GetCamera(const std::string& id);

  /// Tweens the camera's toolkit zoom factor to `zoomValue` over `time` seconds with the
  /// default ease; an empty handle when the camera has no toolkit camera.
  static tween::Tween ZoomCamera(const BaseSceneCamera& sceneCamera, float zoomValue, float time);
  /// Tweens the camera's local position to (x, y, 0) over `time` seconds, linear; an empty
  /// handle when the camera has no transform.
  static tween::Tween MoveCamera(const BaseSceneCamera& sceneCamera, engine::Vector2 pos, float time);
};

}  // namespace core
