/*
 * Looks up the popup manager on injection and asks it to close the top popup; without a manager a
 * press does nothing.
 */
#include "ui/PopupCloseButton.h"

#include "di/Container.h"
#include "ui/PopupManager.h"

namespace ui {

void PopupCloseButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _popupManager = c.TryResolve<PopupManager>();
}

void PopupCloseButton::ButtonAction() {
  if (_popupManager) _popupManager->ClosePopup();
}

}  // namespace ui
