#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace factory {
class FactoryCakeForm;
}

namespace app::autoplay {

/// What the player sees of the factory: panels in place, the next-step button, the guide's
/// order preview and the cake.
class FactoryScreen {
 public:
  /// The panel's sliding part has come to rest in view.
  static bool PanelInPlace(engine::World& world, const std::string& panelName);
  /// The next-step button has dropped in and a press would reach it now.
  static std::optional<engine::Vector2> NextButton(engine::World& world);
  /// The form the guide's order preview shows; null while it shows none.
  static factory::FactoryCakeForm* PreviewForm(engine::World& world);
  /// The cake on the line.
  static engine::GameObject* Cake(engine::World& world);
  /// A choose button is open: its lock marker is off.
  static bool Unlocked(const engine::GameObject& button);
  /// The reachable, open buttons of that prefix, left to right as created.
  static std::vector<engine::GameObject*> OpenButtons(engine::World& world, const std::string& prefix);
};

}  // namespace app::autoplay
