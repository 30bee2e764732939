#include "factory/FactoryTakePhotoButton.h"

#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePhasePhoto.h"

namespace factory {

void FactoryTakePhotoButton::ButtonPressed() {
  PushedButton::ButtonPressed();
  FactoryGameConroller* controller = FactoryGameConroller::Instance();
  // Another phase's turn: the button does nothing.
  if (auto* photo = controller ? controller->GetCurrentPhaseAs<FactoryGamePhasePhoto>() : nullptr) photo->TakePhoto();
}

}  // namespace factory
