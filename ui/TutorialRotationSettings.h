#pragma once

namespace ui {

/// How the hint's hand is turned about z.
struct TutorialRotationSettings {
  /// Upright above y 0, upside down at or below it.
  bool _autoRotation = true;
  /// Degrees, used when automatic rotation is off.
  float _manualRotationZ = 0;
};

}  // namespace ui
