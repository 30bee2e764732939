#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace ui {

class RadioButton;

/// Index-based radio group: at most one listed button is on, and the group's value is its index.
class RadioGroup : public engine::Behaviour {
 public:
  /// The index of the active button; its template value is the initial choice.
  int _value = 0;
  /// The buttons, in index order.
  std::vector<engine::Ref<RadioButton>> _radioButtons;

  /// Raised after a tap or PickRadioButton changed (or re-set) the choice; never by PickValue.
  engine::Sink<> OnValueChanged() { return engine::Sink(_onValueChanged); }

  /// Registers with every listed button and turns the initial choice on, without the event.
  void Awake() override;

  int Value() const { return _value; }
  /// Turns the active button off, then the one at `value` on. An index outside the list
  /// leaves every button off and the value as it was. No event.
  void PickValue(int value);
  /// A listed button becomes active, none leaves every button off; both raise OnValueChanged.
  /// A button that is not listed changes nothing.
  void PickRadioButton(RadioButton* button);
  RadioButton* GetCurrentButton() const { return _activeRadioButton.get(); }
  /// The active button as a T, or null when there is none or it is not one.
  template <class T>
  T* GetCurrentButton() const {
    return dynamic_cast<T*>(GetCurrentButton());
  }

 private:
  engine::Ref<RadioButton> _activeRadioButton;

  engine::Event<> _onValueChanged;
};

}  // namespace ui
