#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace delivery {

/// A breathing scale loop that draws the eye to a button.
class Bubble : public engine::Behaviour {
 public:
  bool autoStart = true;
  engine::Vector3 endValue{1.15f, 1.15f, 1.15f};
  float duration = 0.75f;
  tween::EaseFn ease = tween::Ease::Linear;
  int loops = -1;

  void Start() override {
    if (autoStart) Launch();
  }

  /// Nothing while running; otherwise remembers the scale and starts breathing.
  void Launch();
  /// Back to the remembered scale.
  void Stop();
  void Play() { tweener.Play(); }
  void Pause() { tweener.Pause(); }
  bool IsRunning() const { return tweener.IsActive(); }

 private:
  tween::Tween tweener;
  engine::Vector3 nativeScale{1, 1, 1};
};

}  // namespace delivery
