#pragma once
#include "ui/AbstractTutorialObject.h"
#include "ui/TutorialRotationSettings.h"

namespace ui {

/// A hint with a hand: optionally dims the scene, lifting the hinted object above the
/// shadow onto the tutorial layer while it shows.
class AbstractVisualTutorialObject : public AbstractTutorialObject {
 public:
  /// Seconds of rest between two runs of the hand's animation.
  float _repeatDelayTime = 2.0f;
  bool _withShadow = false;
  TutorialRotationSettings _rotationSettings;

  void ShowTutorial() override;
  void HideTutorial() override;

 protected:
  /// Degrees about z for the hand: 0 above world y 0, 180 at or below it; or the manual angle.
  float VisualRotationZ() const;

 private:
  int _cachedLayer = 0;
};

}  // namespace ui
