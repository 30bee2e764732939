/*
 * Declares a popup that reacts to its two pages' events and asks before closing. Its services come
 * from the container and aren't owned; its pages are set on the template, and either may be
 * missing.
 */
#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/PopupScreenWindow.h"

namespace core {
class IInternetConnection;
}
namespace ui {
class ILocalizationController;
class ISystemDialogService;
class PopupManager;
}  // namespace ui

namespace services {

class BaseEventsSender;
class FeedbackController;
class FeedbackPage;
class RateController;
class RatePage;

/// The page-based rate popup: a rate page, then a feedback page for a bad rating.
class BaseRatePopup : public ui::PopupScreenWindow {
 public:
  /// Set on the template.
  engine::Ref<RatePage> _ratePage;
  engine::Ref<FeedbackPage> _feedbackPage;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  // Only asks for confirmation; the popup closes once the Yes button of the dialog is chosen.
  void PopupCloseButtonClick();

 protected:
  void OnShow(Action callback) override;

 private:
  void OnRateResult(bool good);
  void OnFeedbackSend(const std::string& text);
  engine::Routine ChangePage();
  // Takes the action as an int, so this header needn't know the event group's enum.
  void LogRate(int action);

  RateController* _rateController = nullptr;
  FeedbackController* _feedbackController = nullptr;
  ui::ILocalizationController* _localization = nullptr;
  ui::ISystemDialogService* _systemDialogs = nullptr;
  ui::PopupManager* _popupManager = nullptr;
  core::IInternetConnection* _internetConnection = nullptr;
  BaseEventsSender* _eventsSender = nullptr;  // optional
  // Each flag lets its step run once, whatever the number of taps.
  bool _rateClicked = false;
  bool _sendClicked = false;
  // Held from OnEnable to OnDisable.
  engine::Connection _rateResult, _feedbackSend;
};

}  // namespace services
