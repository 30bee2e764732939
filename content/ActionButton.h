#pragma once
#include <functional>

#include "ui/AbstractButton.h"

namespace content {

/// A button whose job the template binds: a click calls a method of the screen it sits on
/// (a popup's confirm, send or close).
class ActionButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  std::function<void()> _onClick;

 protected:
  void ButtonAction() override {
    if (_onClick) _onClick();
  }
};

}  // namespace content
