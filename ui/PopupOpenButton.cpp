/*
 * A tap passes the template's popup id to the manager found at injection; without a manager it
 * does nothing.
 */
#include "ui/PopupOpenButton.h"

#include "di/Container.h"
#include "ui/PopupManager.h"

namespace ui {

void PopupOpenButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _popupManager = c.TryResolve<PopupManager>();
}

void PopupOpenButton::ButtonAction() {
  if (_popupManager) _popupManager->ShowPopup(_popupId);
}

}  // namespace ui
