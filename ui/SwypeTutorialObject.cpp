/*
 * Turns the authored hint into world-space settings and passes them to the controller's shared
 * swipe tutor. Without a controller or tutor, only the base class's show and hide steps run.
 */
#include "ui/SwypeTutorialObject.h"

#include "engine/Transform.h"
#include "ui/ITutorialObject.h"
#include "ui/SwypeTutor.h"
#include "ui/TutorialController.h"

namespace ui {

void SwypeTutorialObject::ShowTutorial() {
  AbstractVisualTutorialObject::ShowTutorial();
  TutorialController* c = Controller();
  if (!c || !c->SwypeTutor()) return;
  engine::Transform* target = Target() ? Target()->TutorialTarget() : nullptr;
  std::vector<engine::Vector3> path;
  // Positions are read once, at show time, so points that move later don't bend the running swipe;
  // empty references are skipped.
  for (auto& point : _path)
    if (engine::GameObject* p = point.get()) path.push_back(p->transform().position());
  c->SwypeTutor()->Show(SwypeTutorialObjectSettings(_repeatDelayTime, VisualRotationZ(), _type,
                                                    target ? target->position() : transform().position(),
                                                    std::move(path), _easeType));
}

void SwypeTutorialObject::HideTutorial() {
  AbstractVisualTutorialObject::HideTutorial();
  if (TutorialController* c = Controller(); c && c->SwypeTutor()) c->SwypeTutor()->Hide();
}

}  // namespace ui
