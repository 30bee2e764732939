#pragma once
#include "ui/AbstractButton.h"

namespace ui {

/// Opens (`_state` true) or closes the scene's settings panel.
class SettingsScreenButton : public AbstractButton {
 public:
  bool _state = true;

 protected:
  void ButtonAction() override;
};

}  // namespace ui
