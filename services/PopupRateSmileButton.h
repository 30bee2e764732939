#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace services {

class PopupRate;

/// One smile face of the rate popup.
class PopupRateSmileButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  engine::Ref<PopupRate> _popupRate;
  int _rate = 1;

 protected:
  void ButtonAction() override;
};

}  // namespace services
