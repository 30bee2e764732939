#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

/// Names the autoplayer and tests look for on the menu.
inline constexpr const char* kMainMenuPlayButtonName = "PlayButton";
inline constexpr const char* kMainMenuSettingsButtonName = "SettingsButton";
/// Holds the cross-promotion's small icon.
inline constexpr const char* kMainMenuSmallIconSlotName = "SmallIconSlot";

/// The main menu: its controller, the play button opening the people tablet, the settings
/// button, the small-icon slot, the popups and the standard back-key route.
void BuildMainMenuScene(engine::SceneBuilder& builder);

}  // namespace content
