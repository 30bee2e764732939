#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/SceneController.h"
#include "core/SerializedPrefsInt.h"
#include "engine/Event.h"
#include "engine/RunLocal.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhase.h"
#include "factory/FactoryGamePhaseBehavior.h"
#include "factory/GameMode.h"
#include "factory/TaskComparingData.h"
#include "ui/PopupId.h"

namespace ads {
class AdvertismentController;
}
namespace kit {
class Sprite;
}
namespace plexa {
class IMonetizationController;
}
namespace services {
class BaseEventsSender;
}
namespace ui {
class PopupManager;
class SoundManager;
}  // namespace ui

namespace factory {

class FactoryBox;
class FactoryColorsDictionary;
class FactoryFormsDictionary;
class FactoryGamePhasePallete;

/// The run controller of the factory scene: one cake per visit. It queues the scene's phase
/// objects in the order's step order, runs them one after another, and at the end counts the
/// run, brings the cake box to the front and opens the deliverers' tablet.
class FactoryGameConroller : public core::SceneController<FactoryGameConroller> {
 public:
  /// The factory camera, moved at run start and end.
  engine::Ref<engine::GameObject> _mainCamera;
  /// Every phase object of the scene.
  std::vector<engine::Ref<FactoryGamePhaseBehavior>> _phases;
  /// A component implementing plexa::ICrosspromoIconButton, or unset.
  engine::Ref<engine::Component> _smallIconButton;
  /// Music keys; one is drawn at scene start.
  std::vector<std::string> _bgMusicId{"bg_music_1"};
  /// Screen elements hidden when the run ends.
  std::vector<engine::Ref<engine::GameObject>> _guiToHide;

  /// The pallet phase; its box is this run's cake box, carried to the delivery.
  engine::Ref<FactoryGamePhasePallete> _palletePhase;

  static constexpr const char* CompleteGamesCounterPrefs = "COMPLETE_GAMES_COUNTER";
  static constexpr const char* CompleteGamesCounter2Prefs = "COMPLETE_GAMES_COUNTER_2";
  /// The tags the run start and end address. PlayMusic tags the music "music", so these match
  /// no sound; the music stops by key when the tablet opens.
  static constexpr const char* BgMusicTag = "bgMusic";
  static constexpr const char* StoppedMusicKey = "bg_music_1";

  /// Set when the baking speed-up showed an advert; never cleared in this run of the app.
  inline static engine::RunLocal<bool> IntersitialIsShowed{false};
  /// Finished runs (second counter) from which the small cross-promotion icon is offered.
  inline static int StartCrossPromoCycle = 3;
  /// Score of the last run; 0 in free mode.
  inline static engine::RunLocal<float> ComparedValue{0.0f};
  inline static engine::RunLocal<factory::GameMode> GameMode{factory::GameMode::free};

  static core::SerializedPrefsInt& CompleteGamesCounter();
  static core::SerializedPrefsInt& CompleteGamesCounter2();
  static int CompleteGamesCount() { return CompleteGamesCounter().Value(); }

  /// Once per run, at the start of StartGame.
  static engine::Sink<> OnStartGame() { return engine::Sink<>(_events->start); }
  /// Once per run, at the start of EndGame.
  static engine::Sink<> OnEndGame() { return engine::Sink<>(_events->end); }
  /// Each time a phase has been entered (it is then Entering), with its value.
  static engine::Sink<FactoryGamePhase> OnChangeGamePhase() { return engine::Sink<FactoryGamePhase>(_events->changePhase); }

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// Starts the run: the queued phases one after another, then EndGame.
  void StartGame();
  void EndGame();
  /// The popup-close handler: the notification popup's close opens the deliverers' tablet
  /// when no other popup is open.
  void OpenZindlesPopup(ui::PopupId popupId);

  template <class T>
  T* GetCurrentPhaseAs() const {
    return dynamic_cast<T*>(_currentPhase.get());
  }

  FactoryGamePhaseBehavior* CurrentPhase() const { return _currentPhase.get(); }
  void SetCurrentPhase(FactoryGamePhaseBehavior* phase) { _currentPhase = phase; }
  TaskComparingData& ComparingData() { return _comparingData; }
  void SetComparingData(TaskComparingData data) { _comparingData = std::move(data); }
  /// Phases still to run.
  size_t QueuedPhases() const { return _phasesQueue.size(); }

  static const FactoryColorsDictionary& ColorsDictionary();
  static const FactoryFormsDictionary& FormsDictionary();

 private:
  void BuildPhasesQueue();
  /// Each queued phase made current, entered and awaited to its exit's end, then EndGame.
  engine::Routine PhasesRoutine();
  FactoryGamePhaseBehavior* TakeNextPhase();
  void HideGui();
  engine::Routine EndGameRoutine(float score);
  /// The tablet at the run's end, once no popup is open: the child would be left in the factory.
  engine::Routine TabletRoutine();
  void OpenTablet();

  // The run's listeners: heard before the scene loads (a caller may listen first), gone with the run.
  struct Events {
    engine::Event<> start;
    engine::Event<> end;
    engine::Event<FactoryGamePhase> changePhase;
  };
  inline static engine::RunLocal<Events> _events;

  services::BaseEventsSender* _baseEventsSender = nullptr;
  engine::Ref<ui::SoundManager> _soundManager;
  engine::Ref<ui::PopupManager> _popupManager;
  plexa::IMonetizationController* _monetizationController = nullptr;
  engine::Ref<ads::AdvertismentController> _advertismentController;

  std::deque<engine::Ref<FactoryGamePhaseBehavior>> _phasesQueue;
  TaskComparingData _comparingData;
  engine::Ref<FactoryGamePhaseBehavior> _currentPhase;
  FactoryBox* CakeBox() const;

  engine::Vector3 _boxCaseCachedPos;
  // The parent's object; none when the box case was a root.
  engine::Ref<engine::GameObject> _boxCaseCachedParent;
  // Begun by StartGame; each phase's exiting routine resumes it as it ends, so no frame
  // steps it on its own.
  engine::Routine _run;
  // From then on a tablet opened puts the box case back.
  bool _runEnded = false;
  engine::RoutineHandle _tabletWait;
  engine::Connection _popupClose;
};

}  // namespace factory
