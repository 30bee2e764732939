#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace services {

class RatePage;

/// A button of the page-based rate popup.
class RatePopupSmileButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  engine::Ref<RatePage> _ratePage;
  enum class Rate { Good = 0, Bad = 1 };
  Rate _rate = Rate::Good;

 protected:
  void ButtonAction() override;
};

}  // namespace services
