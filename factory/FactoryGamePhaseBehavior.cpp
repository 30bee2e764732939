/*
 * Drives a phase through its states and hands control back to the routine that awaits its run.
 * Enter starts the derived class's entering routine, Exit starts its exiting routine, and the end
 * of the latter resumes the awaiting routine. The rest are helpers for derived phases that reach
 * the guide, the panels and the conveyor through their instances and do nothing when one is
 * absent.
 */
#include "factory/FactoryGamePhaseBehavior.h"

#include <utility>

#include "factory/CharacterTobbin.h"
#include "factory/FactoryConveyor.h"
#include "factory/FactoryGamePanelController.h"
#include "engine/Random.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/StaticData.h"

namespace factory {

void FactoryGamePhaseBehavior::Inject(di::Container& c) {
  _diContainer = &c;
  _toolsParent = c.TryResolve<engine::Transform>(ToolsParentId);
}

std::string FactoryGamePhaseBehavior::ToolPath(const std::string& toolId) {
  std::string path = ToolsPathFormat;
  // Replaces the three characters of {0}, so "Furnace" gives "Games/Factory/Tools/Furnace". The
  // format must keep that mark, as replace throws when find comes back empty-handed.
  path.replace(path.find("{0}"), 3, toolId);
  return path;
}

engine::Transform* FactoryGamePhaseBehavior::ToolsParent() const {
  if (!_toolsParent) engine::Log::Warning("Nothing is bound as the tools parent; tools go to the scene root");
  return _toolsParent;
}

std::optional<FactoryCharacterVoiceData> FactoryGamePhaseBehavior::GetCharacterToShow() const {
  if (_charactersVoiceData.empty()) return std::nullopt;
  return _charactersVoiceData[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_charactersVoiceData.size())))];
}

void FactoryGamePhaseBehavior::Enter() {
  // Set before the routine starts, because EnterRoutine moves on to Working only from Entering.
  _state = FactoryGamePhaseState::Entering;
  // Made here, so a click while the phase is still entering already reaches it.
  if (auto* button = FactoryGoToNextPhaseButton::Instance())
    _nextButton = button->OnClick().Subscribe([this] { GoToNext(); });
  StartRoutine(EnterRoutine());
}

engine::Routine FactoryGamePhaseBehavior::EnterRoutine() {
  co_await OnEnter();
  // An exit asked for while entering keeps the phase Exiting.
  if (_state == FactoryGamePhaseState::Entering) _state = FactoryGamePhaseState::Working;
}

FactoryGamePhaseBehavior::RunAwaiter FactoryGamePhaseBehavior::Run() { return RunAwaiter(*this); }

void FactoryGamePhaseBehavior::Exit() {
  // A second exit would complete the phase twice and skip the next one.
  if (_exitAsked) return;
  _state = FactoryGamePhaseState::Exiting;
  _exitAsked = true;
  HideGuide();
  // From here the next-step button no longer reaches this phase, so a further click cannot act on
  // it.
  _nextButton.Disconnect();
  // The handle is kept for the awaiter, which uses it to tell whether the exiting routine is still
  // running.
  _exitRoutine = StartRoutine(ExitRoutine());
}

engine::Routine FactoryGamePhaseBehavior::ExitRoutine() {
  co_await OnExit();
  // The run goes on in this step: the next phase is entered before this one reports Exited.
  if (std::coroutine_handle<> run = std::exchange(_awaitingRun, {})) run.resume();
}

void FactoryGamePhaseBehavior::HideGuide() {
  if (auto* guide = CharacterTobbin::Instance()) guide->Hide();
}

std::shared_ptr<const TaskData> FactoryGamePhaseBehavior::CurrentOrder() { return StaticData::Current().CurrentTaskData; }

engine::Routine FactoryGamePhaseBehavior::RideToStation(double afterStop) {
  FactoryConveyor* conveyor = FactoryConveyor::Instance();
  if (!conveyor) co_return;
  conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
  // With a start time of 0.5 s the belt runs for 1.5 s; an afterStop of 1 makes the second wait
  // 1.5 s too.
  co_await engine::WaitForSeconds(conveyor->StartStopTime() + 1);
  conveyor->StopMove();
  co_await engine::WaitForSeconds(conveyor->StartStopTime() + afterStop);
}

void FactoryGamePhaseBehavior::ShowGuide(bool showBubble) {
  if (auto* guide = CharacterTobbin::Instance()) guide->Show(Phase(), showBubble);
}

void FactoryGamePhaseBehavior::SetGuideReaction(bool right) {
  if (auto* guide = CharacterTobbin::Instance()) guide->SetReaction(right);
}

void FactoryGamePhaseBehavior::ShowPanel() {
  if (auto* panels = FactoryGamePanelController::Instance()) panels->Show(Phase());
}

void FactoryGamePhaseBehavior::HidePanel(bool withPanelDestroy) {
  if (auto* panels = FactoryGamePanelController::Instance()) panels->Hide(withPanelDestroy);
}

}  // namespace factory
