#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "tween/Tween.h"

namespace kit {

/// Shrinks its object while the UIItem on the same object is held and grows it back on
/// release, so a control feels pushed. Disabled, it leaves the scale alone; turned off
/// mid-press it puts the object back to its size at once.
class PressEffectItem : public engine::Behaviour {
 public:
  /// The held size as a share of the object's size when the press began.
  float pressedScale = 0.9f;
  /// Seconds each way.
  float time = 0.1f;

  void OnEnable() override;
  void OnDisable() override;

  /// True from a press until the object is back at its size.
  bool isEffecting() const { return effecting_; }

 private:
  void Press();
  void Release();

  engine::Connections itemEvents_;
  tween::Tween tween_;
  engine::Vector3 restScale_{1, 1, 1};
  bool effecting_ = false;
};

}  // namespace kit
