/*
 * Asks the level changer for its current level at tap time and loads that one again; without a
 * changer, nothing loads.
 */
#include "ui/LevelChangerReloadSceneButton.h"

#include "core/LevelChanger.h"
#include "di/Container.h"

namespace ui {

void LevelChangerReloadSceneButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _levelCanger = c.TryResolve<core::LevelChanger>();
}

void LevelChangerReloadSceneButton::ButtonAction() {
  if (_levelCanger) _levelCanger->StartLoadLevel(_levelCanger->CurrentLevel(), _withLoadScreen);
}

}  // namespace ui
