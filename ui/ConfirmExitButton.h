#pragma once
#include "engine/Object.h"
#include "ui/ConfirmExitPopup.h"
#include "ui/PopupCloseButton.h"

namespace ui {

/// Closes the confirm-exit popup, then confirms.
class ConfirmExitButton : public PopupCloseButton {
 public:
  /// Set in the template.
  engine::Ref<ConfirmExitPopup> _confirmExitPopup;

 protected:
  void ButtonAction() override {
    PopupCloseButton::ButtonAction();
    if (ConfirmExitPopup* popup = _confirmExitPopup.get()) popup->ConfirmExitButtonClick();
  }
};

}  // namespace ui
