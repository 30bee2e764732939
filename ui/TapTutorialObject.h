#pragma once
#include "engine/Math.h"
#include "ui/AbstractVisualTutorialObject.h"

namespace ui {

/// A hand tapping the target.
class TapTutorialObject : public AbstractVisualTutorialObject {
 public:
  /// Added to the target's position.
  engine::Vector3 _offset{};

  void ShowTutorial() override;
  void HideTutorial() override;
};

}  // namespace ui
