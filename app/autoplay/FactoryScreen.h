#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace factory {
class FactoryCakeForm;
}

namespace app::autoplay {

class Screen;

/// What the player sees of the factory: panels in place, the next-step button, the guide's
/// order preview and the cake.
class FactoryScreen {
 public:
  /// The panel's sliding part has come to rest in view.
  static bool PanelInPlace(const Screen& screen, const std::string& panelName);
  /// The next-step button has dropped in and a press would reach it now.
  static std::optional<engine::Vector2> NextButton(const Screen& screen);
  /// The form the guide's order preview shows; null while it shows none.
  static factory::FactoryCakeForm* PreviewForm(const Screen& screen);
  /// The cake on the line.
  static engine::GameObject* Cake(const Screen& screen);
  /// A choose button is open: its lock marker is off.
  static bool Unlocked(const engine::GameObject& button);
  /// The reachable, open buttons of that prefix, left to right as created.
  static std::vector<engine::GameObject*> OpenButtons(const Screen& screen, const std::string& prefix);
};

}  // namespace app::autoplay
