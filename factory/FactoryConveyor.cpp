/*
 * Eases one speed up and down and, on each physics step while it is above zero, turns the gears,
 * scrolls the layer set of the current mode and then raises the speed for riders. StartMove and
 * StopMove only replace the tween on that speed; the motion itself happens in FixedUpdate.
 */
#include "factory/FactoryConveyor.h"

#include "di/Container.h"
#include "engine/Time.h"
#include "ui/SoundKeyType.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryConveyor::Inject(di::Container& c) { _soundManager = &c.Resolve<ui::SoundManager>(); }

void FactoryConveyor::StartMove(FactoryConveyorMoveMode moveMode) {
  _currentMoveMode = moveMode;
  // The old tween has to go first, or two tweens would write the same speed.
  _tween.Kill(false);
  if (auto* sounds = _soundManager.get()) sounds->PlaySfx(ConveyorSound);
  TweenSpeed(_speed, tween::Ease::InQuint);
}

void FactoryConveyor::StopMove(bool) {
  _tween.Kill(false);
  if (auto* sounds = _soundManager.get()) sounds->StopSound(ui::SoundKeyType::key, ConveyorSound, 0.4f);
  TweenSpeed(0, tween::Ease::OutQuint);
}

void FactoryConveyor::TweenSpeed(float to, tween::Ease ease) {
  _tween = tween::To([this] { return _currentSpeed; }, [this](float v) { _currentSpeed = v; }, to, _startStopTime)
               .SetEase(ease)
               .SetTarget(this);
}

void FactoryConveyor::FixedUpdate() {
  // At rest listeners hear nothing, so they get no closing event with speed zero.
  if (_currentSpeed <= 0) return;
  for (const auto& gear : _gears) {
    if (!gear) continue;
    engine::Transform& t = gear->transform();
    engine::Vector3 e = t.localEulerAngles();
    // At speed 6 a gear turns by -3.6 degrees per step.
    e.z += _currentSpeed * -0.6f;  // per step, not scaled by time
    t.SetLocalEulerAngles(e);
  }
  // At speed 6 and a 0.02 s step this is 0.12, which each layer scales by its own factor.
  const float distance = _currentSpeed * engine::Time::fixedDeltaTime();
  const auto& layers = _currentMoveMode == FactoryConveyorMoveMode::moveWorld ? _moveWorldLayers : _moveConveyorLayers;
  for (const auto& layer : layers) Scroll(layer, layer.SpeedCoef() * distance);
  _onMove.Raise(_currentSpeed);
}

void FactoryConveyor::Scroll(const FactoryConveyorLayer& layer, float distance) {
  engine::Transform* t = layer.ParalaxObject();
  if (!t) return;
  // Along the layer's own x axis, expressed in its parent's space.
  engine::Vector3 p = t->localPosition() + t->localRotation() * engine::Vector3{-distance, 0, 0};
  // With length 20, an x of -20.1 wraps to -0.1. A step wraps once at most, so it should stay
  // shorter than the length; a length of 0 leaves x unchanged.
  const float length = layer.LayerLength();
  if (p.x <= -length)
    p.x += length;
  else if (p.x >= length)
    p.x -= length;
  t->SetLocalPosition(p);
}

}  // namespace factory
