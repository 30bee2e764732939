#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace ui {

class AbstractTutorialObject;
class DragAndDropTutor;
class PopupManager;
class Shadow;
class SwypeTutor;
class TapTutor;

/// The scene's idle hints: keeps the registered tutorial objects, shows the first that is
/// ready while no hint shows, and hides it when the player acts. Owns the shared visuals.
class TutorialController : public engine::Behaviour {
 public:
  static constexpr const char* TutorialLayerName = "Tutorial";

  engine::Ref<ui::Shadow> _shadow;
  engine::Ref<ui::TapTutor> _tapTutor;
  engine::Ref<ui::DragAndDropTutor> _dragAndDropTutor;
  engine::Ref<ui::SwypeTutor> _swypeTutor;

  /// Raised after the hint has hidden for a right action; every object then counts from 0.
  engine::Event<> OnRightAction;

  void Inject(di::Container& c) override;
  void Update() override;

  /// Hints are enabled and no popup is open: the idle timers run.
  bool IsTimerActive() const;
  bool TutorialEnabled() const { return _tutorialEnabled; }
  /// Off hides the current hint at once; on only lets timers and hints run again.
  void SetTutorialEnabled(bool enabled);

  ui::Shadow* Shadow() const { return _shadow.get(); }
  ui::TapTutor* TapTutor() const { return _tapTutor.get(); }
  ui::DragAndDropTutor* DragAndDropTutor() const { return _dragAndDropTutor.get(); }
  ui::SwypeTutor* SwypeTutor() const { return _swypeTutor.get(); }
  /// The object whose hint shows, or null.
  AbstractTutorialObject* CurrentTutorialObject() const { return _currentTutorialObject.get(); }

  virtual void RegisterForTutorial(AbstractTutorialObject* tutorialObject);
  virtual void UnregisterFromTutorial(AbstractTutorialObject* tutorialObject);
  /// The player did a hinted action: the hint hides, then OnRightAction.
  void RightAction();

 protected:
  /// Shows the first ready object, in registration order, unless a hint already shows.
  virtual void StartTutorial();
  virtual void HideTutorial();

 private:
  bool _tutorialEnabled = true;
  PopupManager* _popupManager = nullptr;
  engine::Ref<AbstractTutorialObject> _currentTutorialObject;
  std::vector<engine::Ref<AbstractTutorialObject>> _tutorialObjects;
};

}  // namespace ui
