#pragma once

namespace content {

inline constexpr const char* kEndGamePath = "Popups/PopupEndGame";
/// The continue button of the end-of-cycle popup.
inline constexpr const char* kEndGameContinueName = "ContinueButton";
inline constexpr int kStarReceiptStars = 10;

/// Registers the end-of-cycle popup (a window growing in place, five client icons with a
/// happy and a sad look, the continue button closing it) and the flying stars
/// ("GUI/StarReceiptPrefab").
void RegisterCycleEndContent();

}  // namespace content
