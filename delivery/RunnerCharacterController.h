#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "media/Animator.h"

namespace delivery {

/// A deliverer's flying figure: its animator and where the cake box hangs.
class RunnerCharacterController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::GameObject> _cakeboxWp;

  engine::Animator* Animator() const { return _animator.get(); }
  engine::Transform* CakeboxWp() const { return _cakeboxWp ? &_cakeboxWp->transform() : nullptr; }
};

}  // namespace delivery
