/*
 * Plays the logo sequence and, at its end, starts the change to the city level; without a logo
 * controller no change is started.
 */
#include "services/AutoLoader.h"

#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "services/LogoController.h"

namespace services {

void AutoLoader::Inject(di::Container& c) { _levelChanger = c.TryResolve<core::LevelChanger>(); }

void AutoLoader::Start() {
  engine::Application::SetTargetFrameRate(60);
  LogoController* logo = _logoController.get();
  if (!logo) return;
  // Subscribed before the cycle starts, so an end raised at once is still heard.
  _logoEnd = logo->OnEnd().Subscribe([this] { OnLogoEnd(); });
  logo->StartLogoCycle();
}

void AutoLoader::OnLogoEnd() {
  // Dropping the subscription keeps a second end from starting a second load.
  _logoEnd.Disconnect();
  LoadMainMenu();
}

void AutoLoader::LoadMainMenu() {
  if (_levelChanger) _levelChanger->StartLoadLevel(core::LevelId::City, false);
}

}  // namespace services
