#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace core {
class LevelChanger;
}

namespace services {

class LogoController;

/// The logo scene's loader: runs the first-run windows when the scene starts, then changes
/// to the city without the load screen.
class AutoLoader : public core::BaseSceneBehaviour {
 public:
  /// Set in the scene.
  engine::Ref<LogoController> _logoController;

  void Inject(di::Container& c) override;
  void Start() override;

  /// The same change as the end of the windows; nothing calls it.
  void LoadMainMenu();

 private:
  void OnLogoEnd();

  core::LevelChanger* _levelChanger = nullptr;
  engine::Connection _logoEnd;
};

}  // namespace services
