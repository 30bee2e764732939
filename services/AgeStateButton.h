#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace services {

/// The keypad's accept and reset buttons share this look: one object shown while the button
/// can be pressed, another while it cannot, and the touch area only while it can.
class AgeStateButton : public ui::AbstractButton {
 public:
  /// Set in the scene.
  engine::Ref<engine::GameObject> _active;
  engine::Ref<engine::GameObject> _inactive;

  void SetState(bool state) {
    if (engine::GameObject* on = _active.get()) on->SetActive(state);
    if (engine::GameObject* off = _inactive.get()) off->SetActive(!state);
    SetColliderState(state);
  }

 protected:
  AgeStateButton() = default;
};

}  // namespace services
