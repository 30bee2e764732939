/*
 * Sets the frame rate target, plays the logo and loads the City level once the logo ends.
 */
#include "core/AutoLoader.h"

#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "services/LogoController.h"

namespace core {

void AutoLoader::Inject(di::Container& c) { _levelChanger = c.TryResolve<LevelChanger>(); }

void AutoLoader::Start() {
  engine::Application::SetTargetFrameRate(60);
  services::LogoController* logo = _logoController.get();
  if (!logo) return;
  // Subscribed before the cycle starts, so that an end raised at once is still heard.
  _logoEnd = logo->OnEnd().Subscribe([this] { OnLogoEnd(); });
  logo->StartLogoCycle();
}

void AutoLoader::OnLogoEnd() {
  // Dropped first, so a later end cannot load again.
  _logoEnd.Disconnect();
  LoadMainMenu();
}

void AutoLoader::LoadMainMenu() {
  if (_levelChanger) _levelChanger->StartLoadLevel(LevelId::City, false);
}

}  // namespace core
