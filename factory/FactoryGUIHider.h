#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace factory {

/// A screen element that moves out of the way when the run starts.
class FactoryGUIHider : public core::BaseSceneBehaviour {
 public:
  engine::Ref<engine::GameObject> _transform;
  engine::Vector3 _hiddenPos{};
  /// Deactivates the element once it is out of the way.
  bool _hideOnComplete = false;

  static constexpr float HideTime = 0.3f;

  void OnEnable() override;
  void OnDisable() override;
  void Hide();

 private:
  engine::Connection _startGame;
};

}  // namespace factory
