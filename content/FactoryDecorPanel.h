#pragma once

namespace engine {
class GameObject;
}
namespace factory {
class FactoryGamePanelController;
}

namespace content {

inline constexpr const char* kFactoryDecorPanelName = "DecorPanel";

/// Builds the decor panel with its four slots and its pool of pieces (the templates at the
/// decor table's paths) under the panel controller's object, and lists it for the decor phase.
void AddDecorPanel(engine::GameObject& panels, factory::FactoryGamePanelController& controller);

}  // namespace content
