#include "delivery/ControllerPulseObject.h"

namespace delivery {

void ControllerPulseObject::OnEnable() {
  for (auto& o : *_objects)
    if (PulseObject* p = o.get()) p->Init(_finishScale, _time, _easeType, _objects);
  _cycle = StartRoutine(StartPulseObjects());
}

void ControllerPulseObject::OnDisable() { StopRoutine(_cycle); }

engine::Routine ControllerPulseObject::StartPulseObjects() {
  while (true) {
    co_await engine::WaitForSeconds(0.5f);
    // The count is read at every step: an object that left meanwhile is not pulsed.
    for (size_t i = 0; i < _objects->size(); ++i) {
      if (PulseObject* p = (*_objects)[i].get()) p->PulseStart();
      co_await engine::WaitForSeconds(_time);
    }
    co_await engine::WaitForSeconds(_repeatCircleTime);
  }
}

}  // namespace delivery
