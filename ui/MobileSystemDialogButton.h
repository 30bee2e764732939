#pragma once
#include <functional>
#include <string>
#include <utility>

namespace ui {

/// One button of a native dialog: its caption and what a tap on it does.
class MobileSystemDialogButton {
 public:
  MobileSystemDialogButton(std::string buttonLabel, std::function<void()> action)
      : _buttonLabel(std::move(buttonLabel)), _action(std::move(action)) {}

  const std::string& ButtonLabel() const { return _buttonLabel; }
  /// Runs the button's action; a button without one only closes the dialog.
  void Action() const {
    if (_action) _action();
  }

 private:
  std::string _buttonLabel;
  std::function<void()> _action;
};

}  // namespace ui
