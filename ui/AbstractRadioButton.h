#pragma once
#include "engine/Event.h"
#include "ui/AbstractButton.h"

namespace ui {

/// A button of an id-based radio group: it carries an id, and a tap announces itself.
template <class T>
class AbstractRadioButton : public AbstractButton {
 public:
  /// The button's id, set on the template.
  T _id{};

  /// Raised with the button on every tap.
  engine::Sink<AbstractRadioButton&> OnClick() { return engine::Sink(_onClick); }

  const T& Id() const { return _id; }
  /// Shows the on or off look.
  virtual void SetState(bool state) = 0;

 protected:
  void ButtonAction() override { _onClick.Raise(*this); }

 private:
  engine::Event<AbstractRadioButton&> _onClick;
};

}  // namespace ui
