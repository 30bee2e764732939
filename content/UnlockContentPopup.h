#pragma once

namespace content {

inline constexpr const char* kUnlockContentPopupPath = "Popups/PopupUnlockContent";
/// Where the shown item goes in the unlock popup's window.
inline constexpr const char* kUnlockedPlaceName = "UnlockedPlace";

/// Registers the unlock-content popup: a window with one tagged display per colour, decor
/// piece, form and strew that opens after the first step.
void RegisterUnlockContentPopup();

}  // namespace content
