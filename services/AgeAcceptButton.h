#pragma once
#include "engine/Object.h"
#include "services/AgeStateButton.h"

namespace services {
namespace Logo::DefaultScreens::Age {
class WindowVerifyAge;
}

/// Accepts the age typed on the keypad.
class AgeAcceptButton : public AgeStateButton {
 public:
  /// Set in the scene.
  engine::Ref<Logo::DefaultScreens::Age::WindowVerifyAge> _windowVerifyAge;

 protected:
  void ButtonAction() override;
};

}  // namespace services
