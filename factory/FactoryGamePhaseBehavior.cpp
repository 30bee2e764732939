#include "factory/FactoryGamePhaseBehavior.h"

#include "factory/CharacterTobbin.h"
#include "factory/FactoryConveyor.h"
#include "factory/FactoryGameConroller.h"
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
  _state = FactoryGamePhaseState::Entering;
  // Made here, so a click while the phase is still entering already reaches it.
  if (auto* button = FactoryGoToNextPhaseButton::Instance())
    _nextButton = button->OnClick().Subscribe([this] { GoToNext(); });
  StartRoutine(EnterRoutine());
}

engine::Routine FactoryGamePhaseBehavior::EnterRoutine() {
  co_await OnEnter();
  // Working even when the phase already called Exit inside OnEnter; but an exit that has
  // already finished stays finished.
  if (_state != FactoryGamePhaseState::Exited) _state = FactoryGamePhaseState::Working;
}

void FactoryGamePhaseBehavior::Exit() {
  // A second exit would complete the phase twice and skip the next one.
  if (IsExited) return;
  _state = FactoryGamePhaseState::Exiting;
  IsExited = true;
  HideGuide();
  _nextButton.Disconnect();
  StartRoutine(ExitRoutine());
}

engine::Routine FactoryGamePhaseBehavior::ExitRoutine() {
  co_await OnExit();
  // The next phase is entered inside CompletePhase, before this one reports Exited.
  if (auto* controller = FactoryGameConroller::Instance())
    controller->CompletePhase();
  else
    engine::Log::Error("A phase ended without a run controller in the scene");
  _state = FactoryGamePhaseState::Exited;
}

void FactoryGamePhaseBehavior::HideGuide() {
  if (auto* guide = CharacterTobbin::Instance()) guide->Hide();
}

std::shared_ptr<const TaskData> FactoryGamePhaseBehavior::CurrentOrder() { return StaticData::Current().CurrentTaskData; }

engine::Routine FactoryGamePhaseBehavior::RideToStation(double afterStop) {
  FactoryConveyor* conveyor = FactoryConveyor::Instance();
  if (!conveyor) co_return;
  conveyor->StartMove(FactoryConveyorMoveMode::moveWorld);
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
