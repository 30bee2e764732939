#pragma once
#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseSceneBehaviour.h"
#include "di/Container.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "factory/FactoryCharacterVoiceData.h"
#include "factory/FactoryGamePhase.h"
#include "factory/FactoryGamePhaseState.h"
#include "factory/TaskData.h"

namespace factory {

/// Base of the fourteen phases of a run. The run controller enters a phase and awaits its
/// run: it runs its entering routine, works while the player chooses, is exited by itself or
/// by the next-step button and runs its exiting routine; the controller then goes on.
class FactoryGamePhaseBehavior : public core::BaseSceneBehaviour {
 public:
  /// Resource path of a tool template; {0} is the tool id.
  static constexpr const char* ToolsPathFormat = "Games/Factory/Tools/{0}";
  /// Injection id of the transform that holds the loaded tools.
  static constexpr const char* ToolsParentId = "ToolsParent";

  /// Which phase this object is.
  FactoryGamePhase _phase = FactoryGamePhase::doughCooking;
  /// Walk-on characters that may appear in this phase.
  std::vector<FactoryCharacterVoiceData> _charactersVoiceData;

  void Inject(di::Container& c) override;

  FactoryGamePhase Phase() const { return _phase; }
  FactoryGamePhaseState State() const { return _state; }
  /// False until Exit is first called, true from then on. (The state alone cannot tell: the
  /// glaze marks itself Exiting between its layers.)
  bool IsExited() const { return _exitAsked; }
  /// Working (so not exited): the only time a phase acts on a choice.
  bool IsWorking() const { return _state == FactoryGamePhaseState::Working; }

  class RunAwaiter;
  /// Called by the run controller only: Entering, subscribed to the next-step button, and the
  /// entering routine started on this component (an exit may come while it still runs).
  void Enter();
  /// The rest of the phase's run, for the run controller to `co_await` once it has entered
  /// it: until Exit is called and the exiting routine has ended. The awaiting routine goes on
  /// in the step that routine ends in; the phase stays Exiting until HandedOver.
  RunAwaiter Run();
  /// Called by the run controller once the next phase has been entered: Exited.
  void HandedOver() { _state = FactoryGamePhaseState::Exited; }
  /// Ends the phase once; a second call is ignored. Starts the exiting routine on this
  /// component.
  void Exit();

  /// One of the phase's walk-on characters drawn at random; none when it has none.
  std::optional<FactoryCharacterVoiceData> GetCharacterToShow() const;

  /// The next-step button was clicked while this phase is current.
  virtual void GoToNext() { Exit(); }

  /// Shows this phase's choice panel.
  void ShowPanel();
  /// Hides the panel shown last, destroying it when asked.
  void HidePanel(bool withPanelDestroy);

  /// Resource path of the tool template with that id.
  static std::string ToolPath(const std::string& toolId);
  /// A copy of the tool's template, injected, under the tools parent; null (logged) when the
  /// template is missing or has no T.
  template <class T>
  T* LoadTool(const std::string& toolId) {
    const std::string path = ToolPath(toolId);
    const engine::Template* t = engine::Templates::Find(path);
    if (!t || !_diContainer) {
      engine::Log::Error("No tool template at " + path);
      return nullptr;
    }
    T* tool = _diContainer->InstantiatePrefabForComponent<T>(*t, ToolsParent());
    if (!tool) engine::Log::Error("The tool template at " + path + " lacks the expected component");
    return tool;
  }

 protected:
  /// The phase's entering routine.
  virtual engine::Routine OnEnter() = 0;
  /// The phase's exiting routine.
  virtual engine::Routine OnExit() = 0;

  /// For phases with sub-steps (a glaze layer closing marks the phase Exiting, then Working).
  void SetState(FactoryGamePhaseState state) { _state = state; }

  /// This phase's step of the current order as a T; null (logged) when the order has none.
  /// The order is kept with the phase, so the step outlives a later hand-over.
  template <class T>
  const T* TakeStepData() {
    _order = CurrentOrder();
    const T* step = _order ? _order->GetStepData<T>(Phase()) : nullptr;
    if (!step) engine::Log::Warning("The order has no step for this phase");
    return step;
  }
  /// The belt carries the cake to the next station: it runs for its start time and a
  /// second, stops, and the routine waits out the stop and `afterStop` seconds more. Nothing
  /// happens without a belt in the scene.
  engine::Routine RideToStation(double afterStop);
  /// Shows the guide for this phase.
  void ShowGuide(bool showBubble);
  /// The guide shows whether the choice is the ordered one.
  static void SetGuideReaction(bool right);

 private:
  engine::Routine EnterRoutine();
  engine::Routine ExitRoutine();
  engine::Transform* ToolsParent() const;
  static void HideGuide();
  static std::shared_ptr<const TaskData> CurrentOrder();

  di::Container* _diContainer = nullptr;
  engine::Transform* _toolsParent = nullptr;
  FactoryGamePhaseState _state = FactoryGamePhaseState::None;
  bool _exitAsked = false;
  engine::RoutineHandle _exitRoutine;
  // The run controller's routine, awaiting Run; the exiting routine resumes it as it ends.
  std::coroutine_handle<> _awaitingRun;
  engine::Connection _nextButton;
  std::shared_ptr<const TaskData> _order;
};

class FactoryGamePhaseBehavior::RunAwaiter {
 public:
  explicit RunAwaiter(FactoryGamePhaseBehavior& phase) : _phase(phase) {}
  /// An exit asked for and ended while entering: nothing to wait for.
  bool await_ready() const { return _phase._exitAsked && !_phase._exitRoutine.running(); }
  void await_suspend(std::coroutine_handle<> awaiting) { _phase._awaitingRun = awaiting; }
  void await_resume() const {}

 private:
  FactoryGamePhaseBehavior& _phase;
};

}  // namespace factory
