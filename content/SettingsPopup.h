#pragma once

namespace content {

/// The settings popup (the popup table's `Settings`): links out of the game, the credits.
inline constexpr const char* kSettingsPopupPath = "Popups/PopupSettings";
/// The credits' three line templates.
inline constexpr const char* kCreditsCategoryLabelPath = "GUI/Credits/CategoryLabel";
inline constexpr const char* kCreditsPostLabelPath = "GUI/Credits/PostLabel";
inline constexpr const char* kCreditsMembersLabelPath = "GUI/Credits/MembersLabel";

/// Registers the templates above.
void RegisterSettingsPopup();

}  // namespace content
