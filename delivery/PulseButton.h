#pragma once
#include "engine/Component.h"

namespace delivery {

/// An endless pulse to `_power` times its size.
class PulseButton : public engine::Behaviour {
 public:
  float _power = 1;
  float _time = 0.5f;

  void Awake() override;
};

}  // namespace delivery
