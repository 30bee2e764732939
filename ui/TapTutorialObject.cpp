/*
 * Works out the tap point and passes it to the controller's shared tap tutor, doing nothing beyond
 * the base class's steps when either is absent.
 */
#include "ui/TapTutorialObject.h"

#include "engine/Transform.h"
#include "ui/ITutorialObject.h"
#include "ui/TapTutor.h"
#include "ui/TutorialController.h"

namespace ui {

void TapTutorialObject::ShowTutorial() {
  AbstractVisualTutorialObject::ShowTutorial();
  TutorialController* c = Controller();
  engine::Transform* target = Target() ? Target()->TutorialTarget() : nullptr;
  if (!c || !c->TapTutor()) return;
  // Without a target the hint's own position is used; _offset is added in both cases.
  engine::Vector3 at = (target ? target->position() : transform().position()) + _offset;
  c->TapTutor()->Show(TapTutorialObjectSettings(_repeatDelayTime, VisualRotationZ(), at));
}

void TapTutorialObject::HideTutorial() {
  AbstractVisualTutorialObject::HideTutorial();
  if (TutorialController* c = Controller(); c && c->TapTutor()) c->TapTutor()->Hide();
}

}  // namespace ui
