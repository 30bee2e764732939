/*
 * Opens the age-gate popup through the popup manager, with empty arguments; without a manager,
 * Show leaves just the trace.
 */
#include "services/PopupParentalControl.h"

#include "di/Container.h"
#include "engine/Log.h"
#include "ui/PopupManager.h"

namespace services {

void PopupParentalControl::Inject(di::Container& c) { _popupManager = c.TryResolve<ui::PopupManager>(); }

void PopupParentalControl::Show() {
  engine::Log::Trace("gate", "show Popup");
  if (_popupManager) _popupManager->ShowPopup(ui::PopupId::PopupParentControlAge, {}, ui::PopupArgs{});
}

}  // namespace services
