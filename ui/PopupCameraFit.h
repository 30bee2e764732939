#pragma once

namespace ui {

/// How the popup camera scales its view to the screen for the current resolution.
enum class PopupCameraFit : int { FitHeight = 0, FitWidth = 1, FitVisible = 2, None = 3 };

}  // namespace ui
