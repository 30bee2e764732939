#pragma once

namespace content {

/// The smile rate popup (the popup table's `PopupRate`).
inline constexpr const char* kRatePopupPath = "Popups/PopupRate";
/// The page-based rate popup: a rate page and a feedback page; no table row opens it.
inline constexpr const char* kBaseRatePopupPath = "Popups/BaseRatePopup";
/// The notification question (the popup table's `PopupPush`).
inline constexpr const char* kPushPopupPath = "Popups/PopupPush";

/// Registers the three templates above.
void RegisterRatePopups();

}  // namespace content
