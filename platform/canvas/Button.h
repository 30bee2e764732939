#pragma once
#include "engine/Component.h"
#include <functional>

#include "engine/Event.h"

namespace canvas {

/// A canvas button. Templates bind its click to a component's operation.
class Button : public engine::Behaviour {
 public:
  bool interactable = true;
  /// Raised on each click.
  engine::Event<> onClick;

  /// Clicks as a touch would: only an interactable button on an active object reacts.
  /// Returns whether it clicked.
  bool Click();
  /// A listener kept as long as the button: how a template binds the click to an operation.
  void AddListener(std::function<void()> fn) {
    if (fn) listeners_ += onClick.Subscribe(std::move(fn));
  }

 private:
  engine::Connections listeners_;
};

}  // namespace canvas
