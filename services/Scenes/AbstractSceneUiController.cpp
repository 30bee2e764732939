/*
 * Shows the cross-promotion icon at start if the scene opts in; CrosspromoIconNeedToShow is asked
 * only when a button exists.
 */
#include "services/Scenes/AbstractSceneUiController.h"

#include "plexa/ICrosspromoIconButton.h"

namespace services::Scenes {

void AbstractSceneUiController::Start() {
  if (_autoShowCrosspromoIconButton) CrosspromoIconShow();
}

void AbstractSceneUiController::CrosspromoIconShow() {
  plexa::ICrosspromoIconButton* button = _crosspromoIconButton();
  if (button && CrosspromoIconNeedToShow()) button->CheckForShow();
}

}  // namespace services::Scenes
