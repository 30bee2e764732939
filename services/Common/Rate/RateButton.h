/*
 * Declares a button that hands the rating flow to a shared controller and leaves two empty hooks
 * for subclasses, which ButtonAction passes on as callbacks.
 */
#pragma once
#include "ui/AbstractButton.h"

namespace core {
class IInternetConnection;
}

namespace services {
class IParentalControl;
class RateController;
}  // namespace services

namespace services::Common::Rate {

/// Starts the rating road from any screen.
class RateButton : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;
  virtual void ParentalControlSuccess() {}
  virtual void InternetSuccess() {}

  // These stay null until Inject looks them up.
  core::IInternetConnection* _internetConnection = nullptr;
  IParentalControl* _parentalControl = nullptr;
  RateController* _rateController = nullptr;
};

}  // namespace services::Common::Rate
