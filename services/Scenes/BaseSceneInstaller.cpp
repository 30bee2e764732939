/*
 * Binds whichever of the scene's cameras, controller and user-interface controller are set; an
 * unset one is skipped.
 */
#include "services/Scenes/BaseSceneInstaller.h"

#include "di/Container.h"

namespace services::Scenes {

void BaseSceneInstaller::InstallBindings(di::Container& c) const {
  if (core::SceneCameras* cameras = _sceneCameras.get()) c.Bind<core::SceneCameras>().FromInstance(cameras).AsSingle();
  _sceneController.Bind(c);
  _sceneUiController.Bind(c);
}

}  // namespace services::Scenes
