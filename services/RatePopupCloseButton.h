#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace services {

class BaseRatePopup;

/// A button of the page-based rate popup.
class RatePopupCloseButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  engine::Ref<BaseRatePopup> _ratePopup;

 protected:
  void ButtonAction() override;
};

}  // namespace services
