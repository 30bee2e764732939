#pragma once
#include "ui/AbstractButton.h"

namespace core {
class IInternetConnection;
}

namespace services {

class FeedbackController;
class IParentalControl;

/// Opens a plain support mail behind the parental gate and the internet check.
class BaseFeedbackButon : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;
  virtual void CheckInternet();
  void Transition();

  FeedbackController* _feedbackController = nullptr;
  core::IInternetConnection* _internetConnection = nullptr;
  IParentalControl* _parentalControl = nullptr;
};

}  // namespace services
