#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace ui {
class UniversalSprite;
}

namespace services {
namespace Logo::DefaultScreens {
class WindowVerifyAge;
}

/// Accepts the age typed in the text field; half transparent while it cannot be pressed.
class ButtonAcceptAge : public ui::AbstractButton {
 public:
  /// Set in the scene.
  engine::Ref<Logo::DefaultScreens::WindowVerifyAge> _window;
  engine::Ref<ui::UniversalSprite> _sprite;

  void SetState(bool newValue);

 protected:
  void ButtonAction() override;
};

}  // namespace services
