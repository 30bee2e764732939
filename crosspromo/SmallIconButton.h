#pragma once
#include "engine/GameObject.h"
#include "crosspromo/BaseCrosspromoIconButton.h"

namespace plexa {

/// The small icon: it takes the place of a scene object while it shows.
class SmallIconButton : public BaseCrosspromoIconButton {
 public:
  /// Set in the scene; may be unset.
  engine::Ref<engine::GameObject> _replacedObject;

  tween::Sequence Show() override {
    if (auto* replaced = _replacedObject.get()) replaced->SetActive(false);
    return BaseCrosspromoIconButton::Show();
  }
};

}  // namespace plexa
