#pragma once
#include "engine/Event.h"
#include "engine/Object.h"
#include "services/AgeInputView.h"
#include "services/AgeStateButton.h"

namespace services {

/// Clears the keypad's value; pressable only while there is something to clear.
class AgeResetButton : public AgeStateButton {
 public:
  /// Set in the scene.
  engine::Ref<AgeInputView> _ageInputView;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ButtonAction() override {
    if (AgeInputView* view = _ageInputView.get()) view->Reset();
  }

 private:
  engine::Connection _valueChanged;
};

}  // namespace services
