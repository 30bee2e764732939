#pragma once
#include "ui/PushedButton.h"

namespace factory {

/// The photo phase's button: pressed, it starts the phase's photo sequence.
class FactoryTakePhotoButton : public ui::PushedButton {
 protected:
  void ButtonPressed() override;
};

}  // namespace factory
