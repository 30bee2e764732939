#pragma once
#include "ui/PopupScreenWindow.h"

namespace ui {

/// A window that asks before it closes. The stack asks it instead of hiding it at once.
class PopupScreenWindowWithCloseConfirmation : public PopupScreenWindow {
 public:
  /// Ends by calling exactly one of the two: `OnSuccess` lets the close go on, `OnFailed`
  /// keeps the popup. This base has no question to ask, so the close goes on.
  virtual void AskToClosePopup(Action OnSuccess, Action OnFailed) {
    (void)OnFailed;
    if (OnSuccess) OnSuccess();
  }
};

}  // namespace ui
