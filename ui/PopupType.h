#pragma once

namespace ui {

/// How the stack presents a popup: `window` gets the dimmer under it.
enum class PopupType : int { window = 0, fullscreen = 1, windowWithoutBG = 2 };

}  // namespace ui
