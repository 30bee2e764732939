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
  /// What the guide's order preview shows of the dough: its colour, the form, the filling.
  struct DoughPreview {
    std::optional<engine::Color> dough;
    /// The form's name; empty while it shows none.
    std::string form;
    std::optional<engine::Color> filling;
  };

  /// The panel's sliding part has come to rest in view.
  static bool PanelInPlace(const Screen& screen, const std::string& panelName);
  /// The next-step button has come to rest in view (a press may not reach it yet).
  static bool NextButtonDroppedIn(const Screen& screen);
  /// The next-step button has dropped in and a press would reach it now.
  static std::optional<engine::Vector2> NextButton(const Screen& screen);
  /// The form the guide's order preview shows; null while it shows none.
  static factory::FactoryCakeForm* PreviewForm(const Screen& screen);
  /// The dough as the guide's order preview shows it now.
  static DoughPreview PreviewDough(const Screen& screen);
  /// The cake on the line.
  static engine::GameObject* Cake(const Screen& screen);
  /// A choose button is open: its lock marker is off.
  static bool Unlocked(const engine::GameObject& button);
  /// The reachable, open buttons of that prefix, left to right as created.
  static std::vector<engine::GameObject*> OpenButtons(const Screen& screen, const std::string& prefix);
  /// Where a touch would reach a machine through the factory input (the camera's ray hits
  /// its collider first), when it lies on the screen.
  static std::optional<engine::Vector2> RayReachable(const engine::GameObject& machine);
  /// The colour of the sprite on the object's child of that name; none without one.
  static std::optional<engine::Color> ChildColour(const engine::GameObject& object, const std::string& child);
  /// Two colours of the colour tables, the same but for rounding.
  static bool SameColour(engine::Color a, engine::Color b);
  /// Of the choices (at least one), the first whose child of that name shows the wanted
  /// colour; the first choice when none does or nothing is wanted.
  static engine::GameObject* ShowingColour(const std::vector<engine::GameObject*>& choices, const std::string& child,
                                           std::optional<engine::Color> wanted);
};

}  // namespace app::autoplay
