#pragma once

namespace engine {
class GameObject;
}
namespace factory {
class FactoryGamePanelController;
}

namespace content {

inline constexpr const char* kFactoryDecorPanelName = "DecorPanel";

/// Builds the decor panel with its four slots and its pool of pieces under the panel
/// controller's object, lists it for the decor phase, and registers the piece templates
/// under their paths in the decor table when nothing else has.
void AddDecorPanel(engine::GameObject& panels, factory::FactoryGamePanelController& controller);

}  // namespace content
