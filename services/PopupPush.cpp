/*
 * Handles both answers to the notification question: each sets the same stored flag to 1 and
 * closes the popup, so the flag tells that the player answered, not what the answer was. Confirm
 * also informs the push controller.
 */
#include "services/PopupPush.h"

#include "di/Container.h"
#include "engine/Prefs.h"
#include "services/PushController.h"
#include "ui/PopupManager.h"

namespace services {

void PopupPush::Inject(di::Container& c) {
  PopupScreenWindow::Inject(c);
  _pushController = c.TryResolve<PushController>();
  _popupManager = c.TryResolve<ui::PopupManager>();
}

void PopupPush::Confirm() {
  engine::PlayerPrefs::SetInt(IsPushRequestedPrefsName, 1);
  if (_pushController) _pushController->PushRequestConfirm();
  if (_popupManager) _popupManager->ClosePopup();
}

void PopupPush::NotConfirm() {
  engine::PlayerPrefs::SetInt(IsPushRequestedPrefsName, 1);
  if (_popupManager) _popupManager->ClosePopup();
}

}  // namespace services
