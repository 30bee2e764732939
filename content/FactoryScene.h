#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// Object names of the factory scene that tests and later scene pieces look up.
inline constexpr const char* kFactoryCameraName = "Main Camera";
inline constexpr const char* kFactoryControllerName = "FactoryGameConroller";
inline constexpr const char* kFactoryToolsParentName = "ToolsParent";
inline constexpr const char* kFactoryGuiName = "GUI";
inline constexpr const char* kFactoryDoughRootName = "DoughRoot";
inline constexpr const char* kFactoryCakeName = "FactoryCake";
inline constexpr const char* kFactoryGuideName = "CharacterTobbin";
/// The colour panel's buttons are this prefix and the colour's name ("ColorButton_red").
inline constexpr const char* kFactoryColorButtonPrefix = "ColorButton_";

/// Builds the factory scene: camera, run controller, conveyor with its layers and gears,
/// factory input, choice panels, next-step button, the tools parent and the scene's popups.
void BuildFactoryScene(engine::SceneBuilder& builder);

}  // namespace content
