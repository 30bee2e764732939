#pragma once
#include "core/SceneController.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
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

  /// A swipe that began on the object, with the unit direction from start to end in world space.
  static engine::Sink<engine::GameObject&, engine::Vector3> OnSwype() {
    return engine::Sink<engine::GameObject&, engine::Vector3>(_onSwype);
  }
  /// A tap that began on the object.
  static engine::Sink<engine::GameObject&> OnClick() { return engine::Sink<engine::GameObject&>(_onClick); }
  /// A touch went down on the object.
  static engine::Sink<engine::GameObject&> OnDown() { return engine::Sink<engine::GameObject&>(_onDown); }

  void Update() override;

 protected:
  /// Drops handlers left over from an earlier visit of the scene.
  void OnAwake() override;

 private:
  void MobileInput();
  engine::Vector3 WorldPoint(engine::Vector2 screen) const;

  inline static engine::Event<engine::GameObject&, engine::Vector3> _onSwype;
  inline static engine::Event<engine::GameObject&> _onClick;
  inline static engine::Event<engine::GameObject&> _onDown;

  engine::Ref<engine::GameObject> _object;
  engine::Vector3 _startPos;
  engine::Vector3 _endPos;
};

}  // namespace factory
