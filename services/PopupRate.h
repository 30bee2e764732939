/*
 * Declares a popup that gathers a rating in one of two modes and then acts on it. Rate is the
 * entry for the smile and star buttons; SendFeedback serves the form and ClosePopup the way out.
 * The collaborators are non-owning pointers filled by Inject, and they may be null.
 */
#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/PopupScreenWindow.h"

namespace core {
class IInternetConnection;
}
namespace kit {
class Label;
}
namespace ui {
class PopupManager;
}

namespace services {

class BaseEventsSender;
class FeedbackController;
class PopupRateStarButton;
class RateController;
class RateRequestChecker;

/// The rate popup: a high rating goes to the store, a low one turns it into a feedback form.
class PopupRate : public ui::PopupScreenWindow {
 public:
  enum class RateMode { star = 0, smile = 1 };
  // Lowest rating that counts as high: 4 and above go to the store.
  static constexpr int HighRating = 4;
  static constexpr const char* SendSound = "ui interface click";

  /// Set on the template.
  engine::Ref<engine::GameObject> _smilesParent;
  std::vector<engine::Ref<PopupRateStarButton>> _stars;
  engine::Ref<engine::GameObject> _feedbackObject;
  engine::Ref<kit::Label> _userText;
  engine::Ref<engine::GameObject> _sendFeedbackButton;

  RateMode CurrentMode = RateMode::smile;

  void Inject(di::Container& c) override;

  void Rate(int value);
  void SendFeedback();
  void ClosePopup();

 protected:
  void OnShow(Action callback) override;

 private:
  // Suspends between stars and uses members after each wait, so the popup must outlive it.
  engine::Routine StarSequence(int value);
  void RateAction(int value);
  // Takes an ActionType as an int, so this header needs no events-group include.
  void LogRate(int action);

  RateController* _rateController = nullptr;
  RateRequestChecker* _rateRequestChecker = nullptr;
  core::IInternetConnection* _internetConnection = nullptr;
  ui::PopupManager* _popupManager = nullptr;
  FeedbackController* _feedbackController = nullptr;
  BaseEventsSender* _eventsSender = nullptr;
  ui::SoundManager* _sounds = nullptr;
};

}  // namespace services
