/*
 * Clamps the value and writes it to the fill's x scale, leaving y and z; Awake applies an earlier
 * value.
 */
#include "kit/ProgressBar.h"

#include <cmath>

#include "engine/Transform.h"

namespace kit {

void ProgressBar::SetValue(float value) {
  value_ = std::isnan(value) ? 0.0f : engine::Clamp01(value);
  Apply();
}

void ProgressBar::Apply() {
  if (auto* f = fill.get()) {
    engine::Vector3 s = f->transform().localScale();
    f->transform().SetLocalScale({value_, s.y, s.z});
  }
}

}  // namespace kit
