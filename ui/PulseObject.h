#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tween/Tween.h"

namespace kit {
class UIItem;
}

namespace ui {

/// A looping pulse: grow to `_finishScale` and back, rest, repeat. Holding its UI item
/// freezes it where it stands; letting go resumes it.
class PulseObject : public engine::Behaviour {
 public:
  float _finishScale = 1.1f;
  /// One way, in seconds.
  float _time = 0.8f;
  tween::EaseFn _easeType = tween::Ease::InOutSine;
  float _startDelay = 0;
  float _delayBetweenPulse = 0;
  bool _autoStart = true;
  /// Optional: its press pauses the pulse.
  engine::Ref<kit::UIItem> _uiItem;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// Starts over after `delay` seconds, dropping a running pulse where it stands.
  void PulseStart(float delay);
  /// Ends the pulse and eases back to the starting scale in 0.2 s.
  void PulseStop();

 private:
  engine::Vector3 _startScale{1, 1, 1};
  tween::Tween _tween;
  engine::Connections _itemEvents;
};

}  // namespace ui
