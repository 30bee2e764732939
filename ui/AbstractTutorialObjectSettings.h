#pragma once

namespace ui {

/// What a tutor needs to run its animation; made by a tutorial object, never changed.
class AbstractTutorialObjectSettings {
 public:
  AbstractTutorialObjectSettings(float repeatDelayTime, float visualRotationZ)
      : RepeatDelayTime(repeatDelayTime), VisualRotationZ(visualRotationZ) {}
  virtual ~AbstractTutorialObjectSettings() = default;

  /// Seconds of rest between two runs of the animation.
  const float RepeatDelayTime;
  /// The hand's rotation about z, in degrees.
  const float VisualRotationZ;
};

}  // namespace ui
