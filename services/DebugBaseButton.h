/*
 * Stores a callable and runs it on click; Init sets label and action together, SetAction swaps the
 * action alone, and with an empty callable a click does nothing.
 */
#pragma once
#include <functional>
#include <string>

#include "services/AbstractDebugButton.h"

namespace services {

/// A labelled button that runs one action.
class DebugBaseButton : public AbstractDebugButton {
 public:
  void Init(const std::string& text, std::function<void()> action) {
    SetLabel(text);
    _action = std::move(action);
  }
  void SetAction(std::function<void()> action) { _action = std::move(action); }
  void Click() override {
    if (_action) _action();
  }

 private:
  std::function<void()> _action;
};

}  // namespace services
