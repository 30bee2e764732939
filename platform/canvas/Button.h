#pragma once
#include "engine/Component.h"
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
};

}  // namespace canvas
