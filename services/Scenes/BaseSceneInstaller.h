#pragma once
#include "core/SceneCameras.h"
#include "engine/Object.h"
#include "services/Scenes/AbstractSceneController.h"
#include "services/Scenes/AbstractSceneUiController.h"
#include "services/Scenes/SceneComponentRef.h"

namespace di {
class Container;
}

namespace services::Scenes {

/// The installer of a scene built from the scene template: binds its cameras, its controller
/// and its user-interface controller, each the scene's own instance.
class BaseSceneInstaller {
 public:
  /// Set in the scene.
  engine::Ref<core::SceneCameras> _sceneCameras;
  SceneComponentRef<AbstractSceneController> _sceneController;
  SceneComponentRef<AbstractSceneUiController> _sceneUiController;

  virtual ~BaseSceneInstaller() = default;

  /// `SceneCameras`; the controller under the base controller and its own type; the
  /// user-interface controller likewise.
  virtual void InstallBindings(di::Container& c) const;
};

}  // namespace services::Scenes
