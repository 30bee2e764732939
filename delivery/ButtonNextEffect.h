#pragma once
#include "engine/Component.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace delivery {

/// Nudges a next button sideways every few seconds.
class ButtonNextEffect : public engine::Behaviour {
 public:
  bool autoStart = true;
  float duration = 0.2f;
  /// Sideways offset in local x.
  float endValue = 0.4f;
  tween::EaseFn ease = tween::Ease::Linear;
  int loops = 6;
  float delayBetweenEffectSteps = 3;

  void Start() override {
    if (autoStart) Launch();
  }

  void Launch();
  /// Back to the starting world x, even mid-move.
  void Stop();
  void Play() { tween.Play(); }
  void Pause() { tween.Pause(); }

 private:
  tween::Sequence tween;
  float nativePositionX = 0;
};

}  // namespace delivery
