#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace ui {

class RadioGroup;

/// One button of an index-based radio group: a tap makes it the group's active button.
class RadioButton : public AbstractButton {
 public:
  /// Shown while the button is off (optional).
  engine::Ref<engine::GameObject> _deactivated;
  /// Shown while the button is on (optional).
  engine::Ref<engine::GameObject> _activated;

  /// The group sets itself here when it is created.
  void RegisterGroup(RadioGroup* group) { _radioGroup = group; }

  virtual void Activate();
  virtual void Deactivate();

 protected:
  /// Without a group, every tap logs an error and changes nothing.
  void ButtonAction() override;

 private:
  engine::Ref<RadioGroup> _radioGroup;
};

}  // namespace ui
