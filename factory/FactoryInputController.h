#pragma once
#include "core/SceneController.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"
#include "physics/Camera.h"

namespace factory {

/// Turns the first touch into taps and swipes on plain colliders (the mixer, the dough, the
/// furnace). It casts its own physics rays and does not look at the input-block list, so
/// popups over the factory do not stop these events.
class FactoryInputController : public core::SceneController<FactoryInputController> {
 public:
  /// Converts screen points to world points.
  engine::Ref<engine::Camera> _mainCamera;

  /// A release further than this from the touch-down point is a swipe.
  static constexpr float SwypeDistance = 0.5f;

  // The events are the live controller's: handlers end with it, so a later visit of the
  // scene starts with none. With no controller, handlers are kept by one that never raises.

  /// A swipe that began on the object, with the unit direction from start to end in world space.
  static engine::Sink<engine::GameObject&, engine::Vector3> OnSwype() { return engine::Sink(LiveEvents().swype); }
  /// A tap that began on the object.
  static engine::Sink<engine::GameObject&> OnClick() { return engine::Sink(LiveEvents().click); }
  /// A touch went down on the object.
  static engine::Sink<engine::GameObject&> OnDown() { return engine::Sink(LiveEvents().down); }

  void Update() override;

 private:
  struct Events {
    engine::Event<engine::GameObject&, engine::Vector3> swype;
    engine::Event<engine::GameObject&> click;
    engine::Event<engine::GameObject&> down;
  };
  static Events& LiveEvents() {
    FactoryInputController* live = Instance();
    return live ? live->_events : *_noController;
  }

  void MobileInput();
  engine::Vector3 WorldPoint(engine::Vector2 screen) const;

  inline static engine::RunLocal<Events> _noController;
  Events _events;

  engine::Ref<engine::GameObject> _object;
  engine::Vector3 _startPos;
  engine::Vector3 _endPos;
};

}  // namespace factory
