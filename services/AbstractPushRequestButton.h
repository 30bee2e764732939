#pragma once
#include "ui/AbstractButton.h"

namespace ui {
class PopupManager;
}

namespace services {

class BaseEventsSender;

/// An answer button of a notification-permission prompt.
class AbstractPushRequestButton : public ui::AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  ui::PopupManager* _popupManager = nullptr;
  BaseEventsSender* _advanceEventsSender = nullptr;  // optional
};

}  // namespace services
