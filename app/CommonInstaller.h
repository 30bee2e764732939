#pragma once
#include "engine/Template.h"

namespace di {
class Container;
}

namespace app {

/// A scene-level installer for a scene with a popup stack of its own: the popup manager from a
/// copy of the popup camera, then the scene's popup factory. No scene of this build uses it;
/// the project-wide installer binds the app's one popup manager.
class CommonInstaller {
 public:
  /// Set on the scene.
  const engine::Template* popupCameraPrefab = nullptr;
  const engine::Template* backButtonControllerPrefab = nullptr;  // kept with the scene; nothing reads it

  void InstallBindings(di::Container& container) const;
};

}  // namespace app
