#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace delivery {

/// A window marker with its point.
class RunnerTargetWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> pivot;
  engine::Transform* Pivot() const { return pivot ? &pivot->transform() : nullptr; }
};

}  // namespace delivery
