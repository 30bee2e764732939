#pragma once
#include <functional>

#include "ui/PopupScreenWindow.h"

namespace ui {

/// A window popup that passes a confirmation on to whoever opened it.
class ConfirmExitPopup : public PopupScreenWindow {
 public:
  /// Takes the confirmation callback from the popup's extra arguments.
  void Inject(di::Container& c) override;
  void InjectionParams(Action confirmExitCallback) { _confirmExitCallback = std::move(confirmExitCallback); }

  /// Runs the callback when there is one.
  void ConfirmExitButtonClick() {
    if (_confirmExitCallback) _confirmExitCallback();
  }

 private:
  Action _confirmExitCallback;
};

}  // namespace ui
