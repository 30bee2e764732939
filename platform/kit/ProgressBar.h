#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace kit {

/// A bar filled from 0 to 1. The fill object's local x scale follows the value.
class ProgressBar : public engine::Behaviour {
 public:
  /// The object stretched along x; may be unset (the value is still kept).
  engine::Ref<engine::GameObject> fill;

  float Value() const { return value_; }
  /// Clamped to [0, 1]; a NaN counts as 0.
  void SetValue(float value);

  void Awake() override { Apply(); }

 private:
  void Apply();
  float value_ = 0;
};

}  // namespace kit
