/*
 * Takes a rating from a smile or star button and splits on it: a high one starts the store flow
 * and closes the popup, a low one swaps the smiles for a feedback form. Sending the form opens a
 * mail template once the connection check passes. Both finished paths mark the vote request as
 * done, while ClosePopup just logs a refusal and closes.
 */
#include "services/PopupRate.h"

#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "kit/Label.h"
#include "services/BaseEventsSender.h"
#include "services/CrPushRateEventsGroup.h"
#include "services/FeedbackController.h"
#include "services/PopupRateStarButton.h"
#include "services/RateController.h"
#include "services/RateRequestChecker.h"
#include "tween/Shortcuts.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace services {

using ActionType = CrPushRateEventsGroup::ActionType;

void PopupRate::Inject(di::Container& c) {
  PopupScreenWindow::Inject(c);
  _rateController = c.TryResolve<RateController>();
  _rateRequestChecker = c.TryResolve<RateRequestChecker>();
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _popupManager = c.TryResolve<ui::PopupManager>();
  _feedbackController = c.TryResolve<FeedbackController>();
  _eventsSender = c.TryResolve<BaseEventsSender>();
  _sounds = c.TryResolve<ui::SoundManager>();
}

void PopupRate::LogRate(int action) {
  if (_eventsSender) _eventsSender->PushRateEventsGroup().LogRateAction(static_cast<ActionType>(action));
}

void PopupRate::OnShow(Action callback) {
  PopupScreenWindow::OnShow(std::move(callback));
  LogRate(static_cast<int>(ActionType::Open));
  // Showing the popup resets the mode, so a star mode set before this point is lost.
  CurrentMode = RateMode::smile;
  if (auto* s = _smilesParent.get()) s->SetActive(true);
}

// Smiles act at once; stars play their animation first and reach RateAction when it ends.
void PopupRate::Rate(int value) {
  if (CurrentMode == RateMode::smile)
    RateAction(value);
  else
    StartRoutine(StarSequence(value));
}

// Lights the stars 0.1 s apart, then holds for 1 s: with five stars RateAction runs after about
// 1.5 s. A missing star keeps its time slot.
engine::Routine PopupRate::StarSequence(int value) {
  for (size_t i = 0; i < _stars.size(); ++i) {
    if (auto* star = _stars[i].get()) star->Show(value);
    auto wait = engine::WaitForSeconds(0.1);
    co_await wait;
  }
  auto last = engine::WaitForSeconds(1.0);
  co_await last;
  RateAction(value);
}

void PopupRate::RateAction(int value) {
  // With HighRating at 4, a 3 opens the form and a 4 goes to the store. The form keeps the popup
  // open, and the vote is not marked as done until it is sent.
  if (value < HighRating) {
    if (auto* s = _smilesParent.get()) s->SetActive(false);
    if (auto* f = _feedbackObject.get()) f->SetActive(true);
    if (auto* send = _sendFeedbackButton.get()) tween::Scale(send->transform(), 1.0f, 0.2f).SetDelay(1.0f).SetTarget(send);
    return;
  }
  LogRate(static_cast<int>(ActionType::Agree));
  if (_rateController) _rateController->RateNow();
  // Set whatever the gate and the internet check decided: the player has answered.
  if (_rateRequestChecker) _rateRequestChecker->SetVoteRequestSuccess(true);
  if (_popupManager) _popupManager->ClosePopup();
}

void PopupRate::SendFeedback() {
  if (_sounds) _sounds->PlaySfx(SendSound);
  if (!_internetConnection) return;
  // The rest waits for a connection: offline, nothing is logged or marked and the popup stays open
  // for another try.
  _internetConnection->CheckConnection(
      [this] {
        LogRate(static_cast<int>(ActionType::Refuse));
        if (_rateRequestChecker) _rateRequestChecker->SetVoteRequestSuccess(true);
        if (_feedbackController) {
          // A missing label gives an empty text, so the mail still opens.
          const std::string text = _userText ? _userText->text : std::string();
          _feedbackController->OpenMailTemplate(FeedbackController::FeedbackEmailAdress(),
                                                _feedbackController->GetRateFeedbackSubject(),
                                                _feedbackController->GetFeedbackBody(text));
        }
        if (_popupManager) _popupManager->ClosePopup();
      },
      {}, core::LostInternetMessage::transition);
}

void PopupRate::ClosePopup() {
  LogRate(static_cast<int>(ActionType::Refuse));
  if (_popupManager) _popupManager->ClosePopup();
}

}  // namespace services
