#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

/// The popups-camera template: the popup stack, its camera, the dimmer and the blocking collider.
inline constexpr const char* kPopupsCameraPath = "Popups/PopupsCamera";
/// A plain window popup: a window that slides in, with a close button on it.
inline constexpr const char* kGenericWindowPopupPath = "Popups/Generic/WindowPopup";
/// A plain full-screen popup: a background, a growing panel, a sprite, a title and a close button.
inline constexpr const char* kGenericFullscreenPopupPath = "Popups/Generic/FullscreenPopup";
/// The text key of the plain full-screen popup's title.
inline constexpr const char* kGenericPopupTitleKey = "Common.AppName";

/// Registers the three templates above.
void RegisterPopupContent();

/// A close button on the popups layer: a 1.5-unit touch area that closes the top popup.
engine::GameObject* MakePopupCloseButton(engine::Transform* parent);

}  // namespace content
