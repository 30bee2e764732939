/*
 * Gives prompt buttons access to the popup manager and the events sender. Both may be null, so
 * subclasses must check them.
 */
#include "services/AbstractPushRequestButton.h"

#include "di/Container.h"
#include "services/BaseEventsSender.h"
#include "ui/PopupManager.h"

namespace services {

void AbstractPushRequestButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _popupManager = c.TryResolve<ui::PopupManager>();
  _advanceEventsSender = c.TryResolve<BaseEventsSender>();
}

}  // namespace services
