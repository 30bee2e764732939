#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace delivery {

/// The lit window at the end of the course: where the flyer lands, and its light.
class RunnerEndWindow : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> pivot;
  engine::Ref<engine::GameObject> _lightInWindow;

  engine::Transform* Pivot() const { return pivot ? &pivot->transform() : nullptr; }
  engine::GameObject* LightInWindow() const { return _lightInWindow.get(); }
};

}  // namespace delivery
