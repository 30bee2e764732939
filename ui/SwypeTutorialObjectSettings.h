/*
 * Carries what one swipe needs from the hint object to the tutor, adding type, start, path and
 * ease to the base delay and rotation. The const members fix these values at construction and rule
 * out assigning one settings object to another.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "tween/Ease.h"
#include "ui/AbstractTutorialObjectSettings.h"
#include "ui/SwypeTutorialType.h"

namespace ui {

class SwypeTutorialObjectSettings : public AbstractTutorialObjectSettings {
 public:
  SwypeTutorialObjectSettings(float repeatDelayTime, float visualRotationZ, SwypeTutorialType type,
                              engine::Vector3 startPos, std::vector<engine::Vector3> path, tween::EaseFn easeType)
      : AbstractTutorialObjectSettings(repeatDelayTime, visualRotationZ),
        Type(type),
        StartPos(startPos),
        Path(std::move(path)),
        EaseType(std::move(easeType)) {}

  // Tested with HasFlag, so a combined value of 3 turns on both hand and trail.
  const SwypeTutorialType Type;
  const engine::Vector3 StartPos;
  /// World points the swipe passes through, in order.
  const std::vector<engine::Vector3> Path;
  const tween::EaseFn EaseType;
};

}  // namespace ui
