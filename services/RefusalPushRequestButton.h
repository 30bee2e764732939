#pragma once
#include "services/AbstractPushRequestButton.h"

namespace services {

/// No to notifications.
class RefusalPushRequestButton : public AbstractPushRequestButton {
 protected:
  void ButtonAction() override;
};

}  // namespace services
