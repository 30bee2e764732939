#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "kit/UIItem.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace delivery {

class PulseObject;
/// The list a pulse controller pulses, shared with the objects on it.
using PulseObjectList = std::shared_ptr<std::vector<engine::Ref<PulseObject>>>;

/// One object of a pulse controller: grows and shrinks back when the controller says, and
/// can take itself out of the controller's list once it no longer needs attention.
class PulseObject : public engine::Behaviour {
 public:
  /// Optional: a press on it stops the pulse.
  engine::Ref<kit::UIItem> _uiItem;

  void OnEnable() override;
  void OnDisable() override;

  void Init(float finishScale, float time, tween::EaseFn easeType, PulseObjectList objects);
  void PulseStart();
  void PulseStop();
  /// Leaves the controller's list; before Init there is no list and nothing happens.
  void DisableObjectPulse();

 private:
  engine::Vector3 _startScale{1, 1, 1};
  tween::Tween _tween;
  float _finishScale = 1.1f;
  float _time = 0.4f;
  tween::EaseFn _easeType = tween::Ease::InOutSine;
  PulseObjectList _objects;
  engine::Connection _press;
};

}  // namespace delivery
