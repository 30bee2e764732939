#pragma once
#include "engine/Object.h"
#include "services/AbstractLogoWindow.h"
#include "ui/AbstractButton.h"

namespace services {

/// Ends the first-run window it is set on.
class ButtonAccept : public ui::AbstractButton {
 public:
  /// Set in the scene.
  engine::Ref<AbstractLogoWindow> _logoWindow;

 protected:
  void ButtonAction() override {
    if (AbstractLogoWindow* window = _logoWindow.get()) window->End();
  }
};

}  // namespace services
