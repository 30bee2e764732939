#pragma once
#include <string>

#include "engine/Math.h"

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

/// A new object on the popups layer at a local position under `parent`.
engine::GameObject* MakePopupObject(const std::string& name, engine::Transform* parent, engine::Vector3 position = {});
/// A localised caption on the popups layer.
engine::GameObject* MakePopupText(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                  const std::string& key, float size = 0.5f);

/// A close button on the popups layer: a 1.5-unit touch area that closes the top popup.
engine::GameObject* MakePopupCloseButton(engine::Transform* parent);

}  // namespace content
