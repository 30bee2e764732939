/*
 * Forwards the click to the scene controller, which is resolved under its base type; a click with
 * no controller left does nothing.
 */
#include "services/Scenes/BackButton.h"

#include "di/Container.h"
#include "services/Scenes/AbstractSceneController.h"

namespace services::Scenes {

void BackButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _sceneController = &c.Resolve<AbstractSceneController>();
}

void BackButton::ButtonAction() {
  if (AbstractSceneController* controller = _sceneController.get()) controller->BackButtonAction();
}

}  // namespace services::Scenes
