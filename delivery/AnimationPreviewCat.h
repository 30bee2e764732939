#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace delivery {

/// A cat that blinks, swings its tail and waves.
class AnimationPreviewCat : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<engine::SpriteRenderer> _openEyes, _closedEyes;
  engine::Ref<engine::GameObject> _tail, _handR, _handL;

  void Start() override;
  engine::Routine BlinkEyes(float time);
  engine::Routine MoveTail(float time);
  engine::Routine MoveHand(float time);
};

}  // namespace delivery
