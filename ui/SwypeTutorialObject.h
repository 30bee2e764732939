#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "tween/Ease.h"
#include "ui/AbstractVisualTutorialObject.h"
#include "ui/SwypeTutorialType.h"

namespace ui {

/// A hand or trail sweeping from the target along a path.
class SwypeTutorialObject : public AbstractVisualTutorialObject {
 public:
  SwypeTutorialType _type = SwypeTutorialType::Hand;
  /// Objects whose world positions form the path, in order.
  std::vector<engine::Ref<engine::GameObject>> _path;
  tween::EaseFn _easeType = tween::Ease::InOutSine;

  void ShowTutorial() override;
  void HideTutorial() override;
};

}  // namespace ui
