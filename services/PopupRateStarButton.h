#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace engine {
class SpriteRenderer;
}

namespace services {

class PopupRate;

/// One star of the star mode; lights up when the rating reaches it.
class PopupRateStarButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  engine::Ref<PopupRate> _popupRate;
  int _rate = 1;
  engine::Ref<engine::SpriteRenderer> _activeStar;

  void Awake() override;
  void Show(int rateValue);

 protected:
  void ButtonAction() override;
};

}  // namespace services
