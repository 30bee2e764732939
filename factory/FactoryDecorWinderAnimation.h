#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tween/Ease.h"

namespace factory {

/// A decor element that winds past a full turn and back, forever.
class FactoryDecorWinderAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _rotatingElement;
  tween::Curve _animCurve;

  static constexpr float WindAngle = 568;
  static constexpr float WindTime = 5;

  void Start() override;
};

}  // namespace factory
