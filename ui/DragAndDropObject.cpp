/*
 * Adds a drag demonstration to the base tutorial behaviour. Showing it works out the start and end
 * positions and hands them, with the phantom, to the controller's drag-and-drop tutor; hiding it
 * hides that tutor. Without a controller or tutor only the base step runs.
 */
#include "ui/DragAndDropObject.h"

#include "engine/Template.h"
#include "engine/Transform.h"
#include "ui/DragAndDropPhantom.h"
#include "ui/DragAndDropTutor.h"
#include "ui/ITutorialObject.h"
#include "ui/TutorialController.h"

namespace ui {

std::shared_ptr<DragAndDropPhantom> DragAndDropObject::GetPhantom() {
  // The wrapper can outlast the object it wraps, so one whose object is gone is dropped and a new
  // copy is made.
  if (_phantom && _phantom->Phantom()) return _phantom;
  _phantom.reset();
  if (!_phantomPrefab) return nullptr;
  if (engine::GameObject* copy = engine::Instantiate(*_phantomPrefab)) _phantom = std::make_shared<DragAndDropPhantom>(*copy);
  return _phantom;
}

void DragAndDropObject::ShowTutorial() {
  AbstractVisualTutorialObject::ShowTutorial();
  TutorialController* c = Controller();
  if (!c || !c->DragAndDropTutor()) return;
  // Without a target the drag ends at this object's own position; if no start is set either, both
  // ends coincide.
  engine::Transform* target = Target() ? Target()->TutorialTarget() : nullptr;
  engine::GameObject* start = _phantomWp.get();
  c->DragAndDropTutor()->Show(DragAndDropObjectSettings(
      _repeatDelayTime, VisualRotationZ(), start ? start->transform().position() : transform().position(),
      target ? target->position() : transform().position(), _type, GetPhantom()));
}

void DragAndDropObject::HideTutorial() {
  AbstractVisualTutorialObject::HideTutorial();
  if (TutorialController* c = Controller(); c && c->DragAndDropTutor()) c->DragAndDropTutor()->Hide();
}

}  // namespace ui
