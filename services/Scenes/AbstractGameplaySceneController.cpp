/*
 * Drives a gameplay scene through its states: Awake fills the handler table, Start enters Init and
 * then Gameplay, and later changes pass through Accepts before the handler runs and the event is
 * raised. Awake has to come before Start, because a state with no handler is dropped. The pause
 * flag is kept apart and plays no part in state changes.
 */
#include "services/Scenes/AbstractGameplaySceneController.h"

#include "engine/Application.h"
#include "engine/Object.h"
#include "physics/Input.h"
#include "services/DebugPanel.h"

namespace services::Scenes {

void AbstractGameplaySceneController::Awake() {
  _gameStates = {
      {GameState::Init, [this] { InitState(); }},
      {GameState::Gameplay, [this] { GameplayState(); }},
      {GameState::Loose, [this] { LooseState(); }},
      {GameState::Win, [this] { WinState(); }},
  };
}

void AbstractGameplaySceneController::Start() {
  ChangeGameState(GameState::Init);
  ChangeGameState(GameState::Gameplay);
}

bool AbstractGameplaySceneController::Accepts(GameState state) const {
  const GameState current = _currentGameState;
  if (current == GameState{}) return true;
  if (current == GameState::Loose && state == GameState::Gameplay) return true;
  if (current == GameState::Loose && state == GameState::Win) return false;
  // States compare by number: Gameplay (2) to Win (4) passes, Win to Loose (3) does not, and an
  // equal state is refused.
  return state > current;
}

void AbstractGameplaySceneController::ChangeGameState(GameState state) {
  if (!Accepts(state)) return;
  auto handler = _gameStates.find(state);
  if (handler == _gameStates.end()) return;
  // Set before the handler runs, so a hook that changes state again is checked against the new
  // state. That inner change raises its event before the outer one does.
  _currentGameState = state;
  handler->second();
  _onGameStateChange.Raise(state);
}

void AbstractGameplaySceneController::ChangePauseState(bool pause) {
  _pauseState = pause;
  _onPauseStateChange.Raise(pause);
}

void AbstractGameplaySceneController::Update() {
  if (engine::Application::isEditor() && engine::Input::GetKeyDown(engine::KeyCode::End)) ChangeGameState(GameState::Win);
}

void AbstractGameplaySceneController::InitState() {
  if (DebugPanel* panel = debugPanel()) {
    if (DebugGameActions* actions = panel->GameActions()) {
      // The strip may outlive this scene's controller; a handle makes a late press harmless.
      engine::Ref<AbstractGameplaySceneController> self(this);
      actions->Register(this, WinActionName, [self] {
        AbstractGameplaySceneController* controller = self.get();
        if (controller && controller->CurrentGameState() <= GameState::Loose) controller->ChangeGameState(GameState::Win);
      });
    }
  }
  Init();
}

void AbstractGameplaySceneController::GameplayState() { Gameplay(); }

void AbstractGameplaySceneController::LooseState() { Loose(); }

void AbstractGameplaySceneController::WinState() {
  // The action is removed by the same owner and name it was registered with, before the Win hook
  // runs.
  if (DebugPanel* panel = debugPanel())
    if (DebugGameActions* actions = panel->GameActions()) actions->Unregister(this, WinActionName);
  Win();
}

}  // namespace services::Scenes
