#pragma once
#include <vector>

#include "core/SceneController.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/FactoryConveyorLayer.h"
#include "factory/FactoryConveyorMoveMode.h"
#include "tween/Tween.h"

namespace ui {
class SoundManager;
}

namespace factory {

/// The belt: one speed that the factory around the cake moves at. It eases the speed up and
/// down, scrolls one set of parallax layers, turns the gears and tells the riders the speed
/// on every physics step while it moves.
class FactoryConveyor : public core::SceneController<FactoryConveyor> {
 public:
  /// Full speed, in world units per second.
  float _speed = 6;
  /// Seconds to reach full speed or to stop.
  float _startStopTime = 2;
  std::vector<FactoryConveyorLayer> _moveWorldLayers;
  std::vector<FactoryConveyorLayer> _moveConveyorLayers;
  std::vector<engine::Ref<engine::GameObject>> _gears;

  static constexpr const char* ConveyorSound = "s_conveyor";

  void Inject(di::Container& c) override;
  void FixedUpdate() override;

  /// Raised on each physics step while the belt moves, with the current speed.
  engine::Sink<float> OnMove() { return engine::Sink<float>(_onMove); }

  float Speed() const { return _speed; }
  float StartStopTime() const { return _startStopTime; }
  bool IsMoving() const { return _currentSpeed > 0; }
  float CurrentSpeed() const { return _currentSpeed; }
  FactoryConveyorMoveMode CurrentMoveMode() const { return _currentMoveMode; }

  void StartMove(FactoryConveyorMoveMode moveMode);
  /// The argument has no effect.
  void StopMove(bool isCharacterShow = false);

 private:
  // Both tweens begin from the present speed, so a stop during a start decelerates from
  // the speed reached; the two eases mirror each other, so a start and a stop cover the
  // same distance, which the phases' travel waits rely on.
  void TweenSpeed(float to, tween::Ease ease);
  static void Scroll(const FactoryConveyorLayer& layer, float distance);

  engine::Event<float> _onMove;
  engine::Ref<ui::SoundManager> _soundManager;
  tween::Tween _tween;
  float _currentSpeed = 0;
  FactoryConveyorMoveMode _currentMoveMode = FactoryConveyorMoveMode::moveWorld;
};

}  // namespace factory
