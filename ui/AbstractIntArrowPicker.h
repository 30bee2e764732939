#pragma once
#include <string>

#include "core/EquationOfLine.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace kit {
class Label;
class UIItem;
}  // namespace kit

namespace ui {

/// An integer picker with two arrows: a tap steps once, a held arrow repeats ever faster
/// along the subclass's line of repeat interval against hold time.
class AbstractIntArrowPicker : public engine::Behaviour {
 public:
  /// The label's text, "{0}" standing for the value.
  std::string _formatString = "{0}";
  engine::Ref<kit::Label> _valueLabel;
  engine::Ref<kit::UIItem> _valueDownUiItem;
  engine::Ref<kit::UIItem> _valueUpUiItem;

  /// The longest hold the repeat line is read at, in seconds.
  static constexpr float kMaxHoldTime = 3.0f;

  int Value() const { return _value; }
  /// Clamped to [min, max]; the label shows the stored value.
  void SetValue(int value);
  /// Back to the default value.
  void Reset() { SetValue(_defaultValue()); }
  /// Starts the next hold from 0 when no arrow is held.
  void ResetTimer();

  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;
  void Update() override;

 protected:
  virtual int _defaultValue() const = 0;
  virtual int _minValue() const = 0;
  virtual int _maxValue() const = 0;
  /// The arrows do nothing while false.
  virtual bool _isAvailable() const = 0;
  /// The repeat interval in seconds (y) against the hold time (x, 0 to 3 s).
  virtual core::EquationOfLine _tickUpdateRate() const = 0;

  virtual void ValueUpOnDown();
  virtual void ValueUpOnClick();
  virtual void ValueUpOnRelease();
  virtual void ValueDownOnDown();
  virtual void ValueDonwOnClick();
  virtual void ValueDownOnRelease();

 private:
  void OnArrowDown(bool& pressed);

  int _value = 0;
  bool _valueUpPressed = false;
  bool _valueDownPressed = false;
  float _onDownTimer = 0;
  /// Never reset: what is left over carries into the next hold.
  float _tickTimer = 0;
  engine::Connections _arrowEvents;
};

}  // namespace ui
