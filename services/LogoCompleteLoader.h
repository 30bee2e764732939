#pragma once
#include "core/LevelId.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace core {
class LevelChanger;
}

namespace services {

class LogoController;

/// A logo-scene loader whose next scene and load-screen choice are set in the scene. It
/// starts the windows as soon as it is created.
class LogoCompleteLoader : public engine::Behaviour {
 public:
  /// Set in the scene.
  engine::Ref<LogoController> _logoController;
  core::LevelId _levelId = core::LevelId::City;
  bool _withScreenLogo = false;

  void Inject(di::Container& c) override;
  void Awake() override;

  void LoadMainMenu();

 private:
  core::LevelChanger* _levelChanger = nullptr;
  engine::Connection _logoEnd;
};

}  // namespace services
