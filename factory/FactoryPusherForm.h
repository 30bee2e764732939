#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/AbstractFactoryTool.h"

namespace factory {

/// The form press tool ("PusherForm") of the dough form phase: two pushers that close on the
/// dough and open again.
class FactoryPusherForm : public AbstractFactoryTool {
 public:
  engine::Ref<engine::GameObject> _leftPusher;
  engine::Ref<engine::GameObject> _rightPusher;

  static constexpr float ClosedLeftX = -7.89f;
  static constexpr float ClosedRightX = 8.9f;
  static constexpr float OpenLeftX = -33;
  static constexpr float OpenRightX = 33;
  static constexpr float CloseTime = 0.2f;
  static constexpr float OpenTime = 1;

  engine::GameObject* LeftPusher() const { return _leftPusher.get(); }
  engine::GameObject* RightPusher() const { return _rightPusher.get(); }

  /// Both pushers jump to the end of what they are doing.
  void KillTweens();
  /// The press closes on the dough.
  void Show();
  void Hide();

 private:
  void MoveTo(float leftX, float rightX, float time);
};

}  // namespace factory
