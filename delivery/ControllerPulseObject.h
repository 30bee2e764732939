#pragma once
#include <memory>
#include <vector>

#include "delivery/PulseObject.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "tween/Ease.h"

namespace delivery {

/// Pulses its objects one after another, then rests and starts again.
class ControllerPulseObject : public engine::Behaviour {
 public:
  PulseObjectList _objects = std::make_shared<std::vector<engine::Ref<PulseObject>>>();
  float _finishScale = 1.1f;
  float _time = 0.4f;
  tween::EaseFn _easeType = tween::Ease::InOutSine;
  float _repeatCircleTime = 5;

  void OnEnable() override;
  void OnDisable() override;

  engine::Routine StartPulseObjects();

 private:
  engine::RoutineHandle _cycle;
};

}  // namespace delivery
