/*
 * Follows the keypad while enabled: each change of its value makes the button pressable or not,
 * and disabling ends the subscription.
 */
#include "services/AgeResetButton.h"

namespace services {

void AgeResetButton::OnEnable() {
  AgeStateButton::OnEnable();
  if (AgeInputView* view = _ageInputView.get())
    _valueChanged = view->OnValueChanged().Subscribe([this] {
      if (AgeInputView* v = _ageInputView.get()) SetState(!v->IsEmpty());
    });
}

void AgeResetButton::OnDisable() {
  _valueChanged.Disconnect();
  AgeStateButton::OnDisable();
}

}  // namespace services
