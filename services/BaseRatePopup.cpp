/*
 * Runs the rate popup from the first rating to its close. While enabled it listens to both pages:
 * a good rating goes through the connection check to RateNow, a bad one swaps the rate page for
 * the feedback page, whose text ends up in a mail template. Both paths, and a confirmed close, log
 * an action and close the popup. The services come from Inject, and each is checked before use.
 */
#include "services/BaseRatePopup.h"

#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "services/BaseEventsSender.h"
#include "services/CrPushRateEventsGroup.h"
#include "services/FeedbackController.h"
#include "services/FeedbackPage.h"
#include "services/RateController.h"
#include "services/RatePage.h"
#include "ui/ILocalizationController.h"
#include "ui/ISystemDialogService.h"
#include "ui/MobileSystemDialog.h"
#include "ui/PopupManager.h"

namespace services {

using ActionType = CrPushRateEventsGroup::ActionType;

void BaseRatePopup::Inject(di::Container& c) {
  PopupScreenWindow::Inject(c);
  _rateController = c.TryResolve<RateController>();
  _feedbackController = c.TryResolve<FeedbackController>();
  _localization = c.TryResolve<ui::ILocalizationController>();
  _systemDialogs = c.TryResolve<ui::ISystemDialogService>();
  _popupManager = c.TryResolve<ui::PopupManager>();
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _eventsSender = c.TryResolve<BaseEventsSender>();
}

void BaseRatePopup::OnEnable() {
  if (auto* page = _ratePage.get()) _rateResult = page->OnRateResult().Subscribe([this](bool good) { OnRateResult(good); });
  if (auto* page = _feedbackPage.get())
    _feedbackSend = page->OnFeedbackSend().Subscribe([this](const std::string& text) { OnFeedbackSend(text); });
}

// Replacing the connections with empty ones lets go of the pages' events until the next OnEnable.
void BaseRatePopup::OnDisable() {
  _rateResult = {};
  _feedbackSend = {};
}

void BaseRatePopup::LogRate(int action) {
  if (_eventsSender) _eventsSender->PushRateEventsGroup().LogRateAction(static_cast<ActionType>(action));
}

void BaseRatePopup::OnShow(Action callback) {
  PopupScreenWindow::OnShow(std::move(callback));
  LogRate(static_cast<int>(ActionType::Open));
}

void BaseRatePopup::OnRateResult(bool good) {
  // The first result wins; further taps would otherwise run the page change or the rating step
  // twice.
  if (_rateClicked) return;
  _rateClicked = true;
  if (!good) {
    // No action is logged yet: a bad rating counts as Refuse only once feedback is sent or the
    // close is confirmed.
    StartRoutine(ChangePage());
    return;
  }
  if (!_internetConnection) return;
  _internetConnection->CheckConnection(
      [this] {
        // Runs only after the connection check succeeds, so Agree is logged just when the rating
        // step really follows.
        LogRate(static_cast<int>(ActionType::Agree));
        if (_popupManager) _popupManager->ClosePopup();
        if (_rateController) _rateController->RateNow();
        if (_feedbackController) _feedbackController->SetFeedbackRequestSuccess(true);
      },
      {}, core::LostInternetMessage::transition);
}

engine::Routine BaseRatePopup::ChangePage() {
  if (auto* page = _ratePage.get()) {
    auto hide = page->Hide();
    // Waiting here keeps the feedback page from appearing before the rate page has hidden.
    co_await hide;
  }
  if (auto* page = _feedbackPage.get()) {
    auto show = page->Show();
    co_await show;
  }
}

void BaseRatePopup::OnFeedbackSend(const std::string& text) {
  // Guards against a double tap, which would open two mail templates and log Refuse twice.
  if (_sendClicked) return;
  _sendClicked = true;
  LogRate(static_cast<int>(ActionType::Refuse));
  if (_feedbackController) {
    _feedbackController->OpenMailTemplate(FeedbackController::FeedbackEmailAdress(),
                                          _feedbackController->GetRateFeedbackSubject(),
                                          _feedbackController->GetFeedbackBody(text));
    _feedbackController->SetFeedbackRequestSuccess(true);
  }
  if (_popupManager) _popupManager->ClosePopup();
}

void BaseRatePopup::PopupCloseButtonClick() {
  if (!_systemDialogs) return;
  // Without localisation the key itself is shown, so the dialog still has text.
  auto text = [this](const char* key) { return _localization ? _localization->GetText(key) : std::string(key); };
  std::vector<ui::MobileSystemDialogButton> buttons;
  // No callback here: choosing No leaves the popup open.
  buttons.emplace_back(text("Popup.Rate.CloseWarning.NoButton"), nullptr);
  buttons.emplace_back(text("Popup.Rate.CloseWarning.YesButton"), [this] {
    LogRate(static_cast<int>(ActionType::Refuse));
    if (_popupManager) _popupManager->ClosePopup();
  });
  _systemDialogs->Show(ui::MobileSystemDialog(text("Common.Allert.Attention"), text("Popup.Rate.CloseWarning"),
                                              std::move(buttons), nullptr));
}

}  // namespace services
