/*
 * Logs the push request as opened when the button starts, and as agreed when it is pressed. The
 * press then confirms the request with the push controller and closes the popup, in that order.
 * Each step checks its own service, so the popup still closes when no push controller is bound.
 */
#include "services/SubmitPushRequestButton.h"

#include "di/Container.h"
#include "services/BaseEventsSender.h"
#include "services/CrPushRateEventsGroup.h"
#include "services/PushController.h"
#include "ui/PopupManager.h"

namespace services {

void SubmitPushRequestButton::Inject(di::Container& c) {
  AbstractPushRequestButton::Inject(c);
  _pushController = c.TryResolve<PushController>();
}

void SubmitPushRequestButton::Start() {
  if (_advanceEventsSender)
    _advanceEventsSender->PushRateEventsGroup().LogPushAction(CrPushRateEventsGroup::ActionType::Open);
}

void SubmitPushRequestButton::ButtonAction() {
  if (_advanceEventsSender)
    _advanceEventsSender->PushRateEventsGroup().LogPushAction(CrPushRateEventsGroup::ActionType::Agree);
  if (_pushController) _pushController->PushRequestConfirm();
  if (_popupManager) _popupManager->ClosePopup();
}

}  // namespace services
