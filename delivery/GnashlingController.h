#pragma once
#include "core/GnashlingsId.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace delivery {

/// One face of the villain client, with its own hand-over point.
class GnashlingController : public engine::Behaviour {
 public:
  core::GnashlingsId _gnashlingId = core::GnashlingsId::none;
  engine::Ref<engine::GameObject> _cakeWP;

  core::GnashlingsId GnashlingId() const { return _gnashlingId; }
  engine::Transform* CakeWP() const { return _cakeWP ? &_cakeWP->transform() : nullptr; }
  void SetCakeWP(engine::GameObject* wp) { _cakeWP = wp; }
};

}  // namespace delivery
