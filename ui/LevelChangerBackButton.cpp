/*
 * Sends the back key through the same `Action` as a tap, listening only between `OnEnable` and
 * `OnDisable`.
 */
#include "ui/LevelChangerBackButton.h"

#include "core/AndroidBackButton.h"
#include "di/Container.h"
#include "ui/PopupManager.h"

namespace ui {

void LevelChangerBackButton::Inject(di::Container& c) {
  LevelChangerButton::Inject(c);
  _popupManager = c.TryResolve<PopupManager>();
}

void LevelChangerBackButton::OnEnable() {
  LevelChangerButton::OnEnable();
  // The lambda holds a bare `this`, so `OnDisable` must disconnect it.
  _backButton = core::AndroidBackButton::OnBackButtonClick().Subscribe([this] { OnBackButton(); });
}

void LevelChangerBackButton::OnDisable() {
  _backButton.Disconnect();
  LevelChangerButton::OnDisable();
}

void LevelChangerBackButton::OnBackButton() {
  PopupManager* popups = _popupManager.get();
  // Without a popup manager this check is skipped and the key acts.
  if (popups && popups->IsAnyPopupsOpened()) return;
  Action();  // the click sound, then the change
}

}  // namespace ui
