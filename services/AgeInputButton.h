#pragma once
#include "engine/Object.h"
#include "services/AgeInputView.h"
#include "ui/AbstractButton.h"

namespace services {

/// One digit key of the age keypad.
class AgeInputButton : public ui::AbstractButton {
 public:
  /// Set in the scene.
  engine::Ref<AgeInputView> _ageInputView;
  int _number = 0;

 protected:
  void ButtonAction() override {
    if (AgeInputView* view = _ageInputView.get()) view->PickNumber(_number);
  }
};

}  // namespace services
