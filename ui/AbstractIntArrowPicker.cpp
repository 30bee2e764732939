/*
 * Drives an integer value from two arrow items and writes it into a label. Press and release
 * handlers only keep flags and the hold timer; Update turns a single held arrow into repeated
 * steps, while a click can add one step of its own. Changes go through SetValue, which clamps the
 * value and rewrites the label.
 */
#include "ui/AbstractIntArrowPicker.h"

#include <algorithm>

#include "engine/Time.h"
#include "kit/Label.h"
#include "kit/UIItem.h"

namespace ui {

void AbstractIntArrowPicker::SetValue(int value) {
  // The upper bound is never below the lower, as std::clamp requires: a minimum of 5 with a
  // maximum of 3 gives 5.
  _value = std::clamp(value, _minValue(), std::max(_minValue(), _maxValue()));
  kit::Label* label = _valueLabel.get();
  if (!label) return;
  std::string text = _formatString;
  const std::string number = std::to_string(_value);
  // The search resumes after the inserted number, so replaced text is not scanned again.
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
    text.replace(at, 3, number);
  label->text = text;
}

void AbstractIntArrowPicker::Awake() { SetValue(_defaultValue()); }

void AbstractIntArrowPicker::ResetTimer() {
  if (!_valueUpPressed && !_valueDownPressed) _onDownTimer = 0;
}

void AbstractIntArrowPicker::OnEnable() {
  if (kit::UIItem* down = _valueDownUiItem.get()) {
    _arrowEvents += down->OnDown().Subscribe([this] { ValueDownOnDown(); });
    _arrowEvents += down->OnClick().Subscribe([this] { ValueDonwOnClick(); });
    _arrowEvents += down->OnRelease().Subscribe([this] { ValueDownOnRelease(); });
  }
  if (kit::UIItem* up = _valueUpUiItem.get()) {
    _arrowEvents += up->OnDown().Subscribe([this] { ValueUpOnDown(); });
    _arrowEvents += up->OnClick().Subscribe([this] { ValueUpOnClick(); });
    _arrowEvents += up->OnRelease().Subscribe([this] { ValueUpOnRelease(); });
  }
}

void AbstractIntArrowPicker::OnDisable() { _arrowEvents.Clear(); }

void AbstractIntArrowPicker::OnArrowDown(bool& pressed) {
  // Pressing the second arrow during a hold keeps the hold time already reached.
  if (!_valueUpPressed && !_valueDownPressed) _onDownTimer = 0;
  pressed = true;
}

void AbstractIntArrowPicker::ValueUpOnDown() {
  if (_isAvailable()) OnArrowDown(_valueUpPressed);
}
void AbstractIntArrowPicker::ValueDownOnDown() {
  if (_isAvailable()) OnArrowDown(_valueDownPressed);
}
void AbstractIntArrowPicker::ValueUpOnRelease() {
  if (_isAvailable()) _valueUpPressed = false;
}
void AbstractIntArrowPicker::ValueDownOnRelease() {
  if (_isAvailable()) _valueDownPressed = false;
}
void AbstractIntArrowPicker::ValueUpOnClick() {
  if (_isAvailable() && _tickTimer < _tickUpdateRate().GetY(0)) SetValue(_value + 1);
}
void AbstractIntArrowPicker::ValueDonwOnClick() {
  if (_isAvailable() && _tickTimer < _tickUpdateRate().GetY(0)) SetValue(_value - 1);
}

void AbstractIntArrowPicker::Update() {
  // Both arrows held cancel out, and the timers stand still meanwhile.
  if (!_isAvailable() || _valueUpPressed == _valueDownPressed) return;
  float dt = engine::Time::deltaTime();
  _onDownTimer = std::clamp(_onDownTimer + dt, 0.0f, kMaxHoldTime);
  _tickTimer += dt;
  float interval = _tickUpdateRate().GetY(_onDownTimer);
  // A line that reaches 0 or below would step for ever within this frame: no step then.
  if (!(interval > 0)) return;
  int step = _valueUpPressed ? 1 : -1;
  // With an interval of 0.1 s and 0.25 s gathered, two steps run and 0.05 s stays for later.
  while (interval < _tickTimer) {
    _tickTimer -= interval;
    SetValue(_value + step);
  }
}

}  // namespace ui
