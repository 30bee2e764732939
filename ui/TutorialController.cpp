/*
 * Runs at most one hint at a time. Each update while enabled offers the free slot to the first
 * registered object that is available, and the slot stays taken until the hint is hidden. Popups
 * hold back only IsTimerActive, not the search itself.
 */
#include "ui/TutorialController.h"

#include <algorithm>

#include "di/Container.h"
#include "ui/AbstractTutorialObject.h"
#include "ui/PopupManager.h"

namespace ui {

// The popup manager is optional; without one, no popup counts as open.
void TutorialController::Inject(di::Container& c) { _popupManager = c.TryResolve<PopupManager>(); }

bool TutorialController::IsTimerActive() const {
  return _tutorialEnabled && !(_popupManager && _popupManager->IsAnyPopupsOpened());
}

void TutorialController::SetTutorialEnabled(bool enabled) {
  _tutorialEnabled = enabled;
  if (!enabled) HideTutorial();
}

void TutorialController::RegisterForTutorial(AbstractTutorialObject* tutorialObject) {
  _tutorialObjects.emplace_back(tutorialObject);
}

void TutorialController::UnregisterFromTutorial(AbstractTutorialObject* tutorialObject) {
  // Also sweeps out references that have gone empty, and removes an object registered twice in one
  // go.
  std::erase_if(_tutorialObjects, [tutorialObject](const engine::Ref<AbstractTutorialObject>& o) {
    return !o || o.get() == tutorialObject;
  });
}

void TutorialController::RightAction() {
  HideTutorial();
  OnRightAction.Raise();
}

void TutorialController::Update() {
  if (_tutorialEnabled) StartTutorial();
}

void TutorialController::StartTutorial() {
  if (_currentTutorialObject) return;
  for (auto& ref : _tutorialObjects) {
    AbstractTutorialObject* candidate = ref.get();
    if (!candidate || !candidate->IsAvailable()) continue;
    // Set before the call, so the object already counts as current while it shows itself.
    _currentTutorialObject = candidate;
    candidate->ShowTutorial();
    return;
  }
}

void TutorialController::HideTutorial() {
  AbstractTutorialObject* current = _currentTutorialObject.get();
  // Cleared first, so code reached from the object's HideTutorial finds no current hint and can't
  // hide it twice.
  _currentTutorialObject.reset();
  if (current) current->HideTutorial();
}

}  // namespace ui
