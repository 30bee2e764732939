/*
 * Polls the first touch each frame. A touch-down picks an object with a ray and raises down; the
 * release raises swype or click on that same object, whatever lies under the finger by then. The
 * start point and the picked object carry over between those frames.
 */
#include "factory/FactoryInputController.h"

#include "physics/Input.h"
#include "physics/Physics.h"

namespace factory {

void FactoryInputController::Update() { MobileInput(); }

engine::Vector3 FactoryInputController::WorldPoint(engine::Vector2 screen) const {
  return _mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void FactoryInputController::MobileInput() {
  if (engine::Input::touchCount() == 0 || !_mainCamera) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began: {
      _startPos = WorldPoint(touch.position);
      const float cameraZ = _mainCamera->transform().position().z;
      // Only x and y come from the touch; the ray starts at the camera's own depth.
      auto hit = engine::Physics::Raycast({_startPos.x, _startPos.y, cameraZ}, engine::Vector3::forward());
      _object = hit ? &hit->gameObject() : nullptr;
      if (auto* object = _object.get()) _events.down.Raise(*object);
      break;
    }
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: {
      _endPos = WorldPoint(touch.position);
      engine::GameObject* object = _object.get();
      if (!object) break;
      // With the 0.5 limit, a move of (0.3, 0.3) is about 0.42 long and clicks, while (0.4, 0.4)
      // is about 0.57 and swipes.
      if (engine::Vector3::Distance(_startPos, _endPos) > SwypeDistance)
        _events.swype.Raise(*object, (_endPos - _startPos).normalized());
      else
        _events.click.Raise(*object);
      break;
    }
    default:
      break;
  }
}

}  // namespace factory
