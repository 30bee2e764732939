/*
 * Starts the logo windows on Awake and loads the configured level when they end.
 */
#include "services/LogoCompleteLoader.h"

#include "core/LevelChanger.h"
#include "di/Container.h"
#include "services/LogoController.h"

namespace services {

void LogoCompleteLoader::Inject(di::Container& c) { _levelChanger = c.TryResolve<core::LevelChanger>(); }

void LogoCompleteLoader::Awake() {
  LogoController* logo = _logoController.get();
  if (!logo) return;
  // Subscribed before the start, because with no window to show ShowNextWindow raises the end
  // inside the call.
  _logoEnd = logo->OnEnd().Subscribe([this] { LoadMainMenu(); });
  logo->ShowNextWindow();
}

void LogoCompleteLoader::LoadMainMenu() {
  // Disconnected first, so a repeated end cannot start the load again.
  _logoEnd.Disconnect();
  if (_levelChanger) _levelChanger->StartLoadLevel(_levelId, _withScreenLogo);
}

}  // namespace services
