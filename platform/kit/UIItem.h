#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "physics/Camera.h"

namespace kit {

/// A clickable item: the collider on its object is its touch area. Down when a touch begins
/// over it; click when that touch ends still over it; release whenever the press ends (after
/// the click; also when the touch slides off, is canceled, or the input switch goes off).
/// A press of an item that is disabled or deactivated is dropped without events.
class UIItem : public engine::Behaviour {
 public:
  UIItem();

  engine::Event<> OnDown;
  engine::Event<> OnClick;
  engine::Event<> OnRelease;

  bool isPressed() const;
  /// The camera the current press came through; null when not pressed.
  engine::Camera* pressCamera() const;
  /// Down, click and release at once, like a tap. Not subject to the input switch.
  void SimulateClick();
};

}  // namespace kit
