#pragma once

namespace services::Scenes {

/// The states of a gameplay scene; 0 means no state yet.
enum class GameState {
  Init = 1,
  Gameplay = 2,
  Loose = 3,  // spelled so
  Win = 4,
};

}  // namespace services::Scenes
