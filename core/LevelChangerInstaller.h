#pragma once
#include <type_traits>

#include "core/LevelChanger.h"
#include "core/LoadscreenManager.h"
#include "di/Container.h"
#include "engine/Template.h"

namespace core {

/// Binds the scene changer and, when a template is given, the load screen made from it.
class LevelChangerInstaller {
 public:
  template <class T>
    requires std::is_base_of_v<LoadscreenManager, T>
  static void Install(di::Container& container, const engine::Template* loadscreenPrefab) {
    container.Bind<LevelChanger>().AsSingle();
    if (!loadscreenPrefab || !*loadscreenPrefab) return;
    // The changer asks for the base type, so a derived screen answers both.
    if constexpr (std::is_same_v<T, LoadscreenManager>)
      container.Bind<LoadscreenManager>().FromComponentInNewPrefab(*loadscreenPrefab).AsSingle().NonLazy();
    else
      container.Bind<LoadscreenManager, T>().template To<T>().FromComponentInNewPrefab(*loadscreenPrefab).AsSingle().NonLazy();
  }
};

}  // namespace core
