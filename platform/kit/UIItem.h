#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "physics/Camera.h"

namespace kit {

class UIInputSystem;

/// A clickable item: the collider on its object is its touch area. Down when a touch begins
/// over it; click when that touch ends still over it; release whenever the press ends (after
/// the click; also when the touch slides off, is canceled, or the input switch goes off).
/// A press of an item that is disabled or deactivated is dropped without events.
class UIItem : public engine::Behaviour {
 public:
  UIItem();

  engine::Sink<> OnDown() { return engine::Sink(onDown_); }
  engine::Sink<> OnClick() { return engine::Sink(onClick_); }
  engine::Sink<> OnRelease() { return engine::Sink(onRelease_); }

  bool isPressed() const;
  /// The camera the current press came through; null when not pressed.
  engine::Camera* pressCamera() const;
  /// Down, click and release at once, like a tap. Not subject to the input switch.
  void SimulateClick();

 private:
  friend class UIInputSystem;  // raises the touch events
  engine::Event<> onDown_;
  engine::Event<> onClick_;
  engine::Event<> onRelease_;
};

}  // namespace kit
