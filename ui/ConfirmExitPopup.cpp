/*
 * Picks up an optional callback during injection; without one, confirming does nothing.
 */
#include "ui/ConfirmExitPopup.h"

#include "di/Container.h"

namespace ui {

void ConfirmExitPopup::Inject(di::Container& c) {
  PopupScreenWindow::Inject(c);
  if (Action* callback = c.TryResolve<Action>()) InjectionParams(*callback);
}

}  // namespace ui
