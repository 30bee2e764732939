/*
 * Keeps the typed digits as text. Each change goes through SetValue, which updates the text and
 * label before raising the event, so listeners read the new value.
 */
#include "services/AgeInputView.h"

#include <charconv>

#include "kit/Label.h"

namespace services {

void AgeInputView::PickNumber(int number) {
  if (_value.size() >= 2) return;
  std::string value = _value + std::to_string(number);
  // Typing 0 and then 7 gives "07", cut to "7"; 0 and then 0 leaves "0".
  if (value.size() == 2 && value[0] == '0') value.erase(0, 1);
  SetValue(std::move(value));
}

int AgeInputView::Value() const {
  int result = 0;
  const char* end = _value.data() + _value.size();
  auto [ptr, ec] = std::from_chars(_value.data(), end, result);
  return ec == std::errc{} && ptr == end ? result : 0;
}

void AgeInputView::SetValue(std::string value) {
  _value = std::move(value);
  if (kit::Label* label = _valueLabel.get()) label->text = _value;
  _onValueChanged.Raise();
}

}  // namespace services
