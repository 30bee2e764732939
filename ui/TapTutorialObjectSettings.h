#pragma once
#include "engine/Math.h"
#include "ui/AbstractTutorialObjectSettings.h"

namespace ui {

class TapTutorialObjectSettings : public AbstractTutorialObjectSettings {
 public:
  TapTutorialObjectSettings(float repeatDelayTime, float visualRotationZ, engine::Vector3 position)
      : AbstractTutorialObjectSettings(repeatDelayTime, visualRotationZ), Position(position) {}

  /// Where the hand taps, in world space.
  const engine::Vector3 Position;
};

}  // namespace ui
