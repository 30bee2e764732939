/*
 * Turns a tap into a level load through the resolved level changer; without one, the tap loads
 * nothing.
 */
#include "ui/LevelChangerButton.h"

#include "core/LevelChanger.h"
#include "di/Container.h"

namespace ui {

void LevelChangerButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _levelCanger = c.TryResolve<core::LevelChanger>();
}

void LevelChangerButton::LoadLevel() {
  if (_levelCanger) _levelCanger->StartLoadLevel(_levelId, _withLoadScreen);
}

}  // namespace ui
