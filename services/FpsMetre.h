/*
 * Smooths the unscaled frame time in Update and writes it to the label as milliseconds and frames
 * per second.
 */
#pragma once
#include <cstdio>

#include "canvas/Text.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace services {

/// The frame time and rate, averaged while shown.
class FpsMetre : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<canvas::Text> _label;

  bool Enabled() const { return gameObject().activeSelf(); }
  void SetEnabled(bool state) { gameObject().SetActive(state); }

  void Update() override {
    // Moves the average a tenth of the way to the new frame time: from 0, a 0.02 s frame gives
    // 0.002, shown as 2.0 ms (500 fps).
    _deltaTime += (engine::Time::unscaledDeltaTime() - _deltaTime) * 0.1f;
    // The rate below divides by the average, so zero must not get through.
    if (!_label || _deltaTime <= 0) return;
    char out[64];
    std::snprintf(out, sizeof out, "%.1f ms (%.0f fps)", _deltaTime * 1000.0f, 1.0f / _deltaTime);
    _label->text = out;
  }

 private:
  float _deltaTime = 0;
};

}  // namespace services
