/*
 * Plays one pulse per PulseStart call, and eases back to the scale recorded in Init when pressed
 * or told to stop.
 */
#include "delivery/PulseObject.h"

#include <algorithm>

#include "tween/Shortcuts.h"

namespace delivery {

void PulseObject::OnEnable() {
  if (kit::UIItem* item = _uiItem.get()) _press = item->OnDown().Subscribe([this] { PulseStop(); });
}

void PulseObject::OnDisable() { _press.Disconnect(); }

void PulseObject::Init(float finishScale, float time, tween::EaseFn easeType, PulseObjectList objects) {
  _finishScale = finishScale;
  _time = time;
  _easeType = std::move(easeType);
  // Recorded as the resting size for PulseStop, so Init belongs at a moment when the object is not
  // mid-pulse.
  _startScale = transform().localScale();
  if (objects) _objects = std::move(objects);
}

void PulseObject::PulseStart() {
  _tween.Kill();
  // Two yoyo loops make one growth and one return.
  _tween = tween::Scale(transform(), _finishScale, _time).SetEase(_easeType).SetLoops(2, tween::LoopType::Yoyo);
}

void PulseObject::PulseStop() {
  _tween.Kill();
  _tween = tween::Scale(transform(), _startScale, 0.2f).OnComplete([this] { _tween = {}; });
}

void PulseObject::DisableObjectPulse() {
  if (!_objects) return;
  // The list is shared, so this removes the object for the controller as well.
  std::erase_if(*_objects, [this](const engine::Ref<PulseObject>& o) { return o.get() == this; });
}

}  // namespace delivery
