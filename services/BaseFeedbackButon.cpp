/*
 * Leads a press through three steps, each started by the success of the one before: parental gate,
 * connection check, mail template. When a needed service is missing, the chain stops there without
 * a mail.
 */
#include "services/BaseFeedbackButon.h"

#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "services/FeedbackController.h"
#include "services/IParentalControl.h"
#include "services/ParentalControlSettings.h"

namespace services {

void BaseFeedbackButon::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _feedbackController = c.TryResolve<FeedbackController>();
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _parentalControl = c.TryResolve<IParentalControl>();
}

void BaseFeedbackButon::ButtonAction() {
  if (!_parentalControl) return;
  _parentalControl->ControlTransition([this] { CheckInternet(); }, ParentalControlSettings::AppParentalControlShowMode);
}

void BaseFeedbackButon::CheckInternet() {
  // The empty second callback means a failed check has no follow-up here; only the message kind is
  // passed on.
  if (_internetConnection)
    _internetConnection->CheckConnection([this] { Transition(); }, {}, core::LostInternetMessage::transition);
}

void BaseFeedbackButon::Transition() {
  if (!_feedbackController) return;
  // The body is built from an empty user text, since this button takes no input.
  _feedbackController->OpenMailTemplate(FeedbackController::FeedbackEmailAdress(),
                                        _feedbackController->GetFeedbackSubject(),
                                        _feedbackController->GetFeedbackBody(""));
}

}  // namespace services
