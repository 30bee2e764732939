/*
 * A press hands over to the age window's Compete(), if that window still exists.
 */
#include "services/AgeAcceptButton.h"

#include "services/Age/WindowVerifyAge.h"

namespace services {

void AgeAcceptButton::ButtonAction() {
  if (auto* window = _windowVerifyAge.get()) window->Compete();
}

}  // namespace services
