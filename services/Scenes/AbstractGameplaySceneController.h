#pragma once
#include <functional>
#include <map>

#include "engine/Event.h"
#include "services/Scenes/AbstractSceneController.h"
#include "services/Scenes/GameState.h"

namespace services::Scenes {

/// A scene controller with a small game-state machine: no state -> Init -> Gameplay ->
/// Loose (a retry goes back to Gameplay) or Win, which is final. Every accepted change
/// runs its state's hook, then raises OnGameStateChange.
class AbstractGameplaySceneController : public AbstractSceneController {
 public:
  /// Raised after a state change, with the new state.
  engine::Sink<GameState> OnGameStateChange() { return engine::Sink<GameState>(_onGameStateChange); }
  /// Raised after every pause change, also one to the value it already had.
  engine::Sink<bool> OnPauseStateChange() { return engine::Sink<bool>(_onPauseStateChange); }

  /// 0 (no state) until the scene starts.
  GameState CurrentGameState() const { return _currentGameState; }
  bool PauseState() const { return _pauseState; }

  /// The label of the debug action that wins the scene.
  static constexpr const char* WinActionName = "Win";

  /// Builds the table of state handlers.
  void Awake() override;
  /// Enters Init, then Gameplay.
  void Start() override;

  /// Accepted from no state, to any later state except Loose -> Win, and Loose -> Gameplay
  /// (a retry); anything else, a change to the current state included, is ignored.
  virtual void ChangeGameState(GameState state);
  virtual void ChangePauseState(bool pause);

  /// In the editor, the End key wins the scene.
  void Update() override;

 protected:
  AbstractGameplaySceneController() = default;

  virtual void Init() {}
  virtual void Loose() {}
  virtual void Gameplay() {}
  virtual void Win() {}

 private:
  bool Accepts(GameState state) const;
  void InitState();
  void GameplayState();
  void LooseState();
  void WinState();

  std::map<GameState, std::function<void()>> _gameStates;
  GameState _currentGameState{};
  bool _pauseState = false;
  engine::Event<GameState> _onGameStateChange;
  engine::Event<bool> _onPauseStateChange;
};

}  // namespace services::Scenes
