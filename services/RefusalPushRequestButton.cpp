/*
 * Logs the refusal, then closes the popup; each step checks its own service, so one being absent
 * does not stop the other.
 */
#include "services/RefusalPushRequestButton.h"

#include "services/BaseEventsSender.h"
#include "services/CrPushRateEventsGroup.h"
#include "ui/PopupManager.h"

namespace services {

void RefusalPushRequestButton::ButtonAction() {
  if (_advanceEventsSender)
    _advanceEventsSender->PushRateEventsGroup().LogPushAction(CrPushRateEventsGroup::ActionType::Refuse);
  if (_popupManager) _popupManager->ClosePopup();
}

}  // namespace services
