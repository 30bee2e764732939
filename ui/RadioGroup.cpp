/*
 * Keeps one active button and its index in step. Taps arrive through PickRadioButton, which finds
 * the index, lets PickValue switch the looks and then raises the event.
 */
#include "ui/RadioGroup.h"

#include "ui/RadioButton.h"

namespace ui {

void RadioGroup::Awake() {
  for (auto& button : _radioButtons)
    if (RadioButton* b = button.get()) b->RegisterGroup(this);
  PickValue(_value);
}

void RadioGroup::PickValue(int value) {
  if (RadioButton* active = _activeRadioButton.get()) {
    active->Deactivate();
    // Cleared before the range check, so -1 or an empty slot leaves no active button while
    // `_value` keeps the last valid index.
    _activeRadioButton.reset();
  }
  if (value < 0 || value >= static_cast<int>(_radioButtons.size())) return;
  RadioButton* next = _radioButtons[static_cast<size_t>(value)].get();
  if (!next) return;
  _activeRadioButton = next;
  next->Activate();
  _value = value;
}

void RadioGroup::PickRadioButton(RadioButton* button) {
  if (!button) {
    PickValue(-1);
    _onValueChanged.Raise();
    return;
  }
  for (size_t i = 0; i < _radioButtons.size(); ++i) {
    if (_radioButtons[i].get() != button) continue;
    PickValue(static_cast<int>(i));
    _onValueChanged.Raise();
    return;
  }
}

}  // namespace ui
