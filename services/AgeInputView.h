#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace kit {
class Label;
}

namespace services {

/// The age keypad's display: up to two digits, without a leading zero.
class AgeInputView : public engine::Behaviour {
 public:
  /// Set in the scene.
  engine::Ref<kit::Label> _valueLabel;

  /// Raised after every change of the value, also by Reset().
  engine::Sink<> OnValueChanged() { return engine::Sink<>(_onValueChanged); }

  /// Appends a digit; ignored once two characters are shown. "07" becomes "7".
  void PickNumber(int number);
  void Reset() { SetValue(""); }

  bool IsEmpty() const { return _value.empty(); }
  /// The shown digits as a number; 0 when empty.
  int Value() const;
  const std::string& Text() const { return _value; }

 private:
  void SetValue(std::string value);

  std::string _value;
  engine::Event<> _onValueChanged;
};

}  // namespace services
