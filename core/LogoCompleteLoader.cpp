/*
 * Starts the logo windows and, when they report their end, asks the level changer for the
 * configured scene.
 */
#include "core/LogoCompleteLoader.h"

#include "core/LevelChanger.h"
#include "di/Container.h"
#include "services/LogoController.h"

namespace core {

void LogoCompleteLoader::Inject(di::Container& c) { _levelChanger = c.TryResolve<LevelChanger>(); }

void LogoCompleteLoader::Awake() {
  services::LogoController* logo = _logoController.get();
  if (!logo) return;
  // Subscribed before the first window opens, so an end raised inside ShowNextWindow is not
  // missed.
  _logoEnd = logo->OnEnd().Subscribe([this] { LoadMainMenu(); });
  logo->ShowNextWindow();
}

void LogoCompleteLoader::LoadMainMenu() {
  _logoEnd.Disconnect();
  if (_levelChanger) _levelChanger->StartLoadLevel(_levelId, _withScreenLogo);
}

}  // namespace core
