/*
 * Adds a hand angle and an optional shadow to a hint; with the shadow on, showing moves the object
 * to the tutorial layer and hiding moves it back.
 */
#include "ui/AbstractVisualTutorialObject.h"

#include "core/GameObjectExtensions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/Shadow.h"
#include "ui/TutorialController.h"

namespace ui {

void AbstractVisualTutorialObject::ShowTutorial() {
  AbstractTutorialObject::ShowTutorial();
  if (!_withShadow) return;
  // Read before the layer switch, and only from the root. A second show without a hide between
  // would store the tutorial layer as the one to restore.
  _cachedLayer = gameObject().layer;
  core::GameObjectExtensions::SetLayerRecursively(gameObject(), TutorialController::TutorialLayerName);
  if (TutorialController* c = Controller(); c && c->Shadow()) c->Shadow()->Show();
}

void AbstractVisualTutorialObject::HideTutorial() {
  AbstractTutorialObject::HideTutorial();
  if (!_withShadow) return;
  core::GameObjectExtensions::SetLayerRecursively(gameObject(), _cachedLayer);
  if (TutorialController* c = Controller(); c && c->Shadow()) c->Shadow()->Hide();
}

float AbstractVisualTutorialObject::VisualRotationZ() const {
  if (!_rotationSettings._autoRotation) return _rotationSettings._manualRotationZ;
  return transform().position().y > 0 ? 0.0f : 180.0f;
}

}  // namespace ui
