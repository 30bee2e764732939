/*
 * Turns a click into consent to push notifications, and uses its own start as the request's open
 * event.
 */
#pragma once
#include "services/AbstractPushRequestButton.h"

namespace services {

class PushController;

/// Yes to notifications.
class SubmitPushRequestButton : public AbstractPushRequestButton {
 public:
  void Inject(di::Container& c) override;
  void Start() override;

 protected:
  void ButtonAction() override;

 private:
  // Null until Inject, and afterwards if none is bound.
  PushController* _pushController = nullptr;
};

}  // namespace services
