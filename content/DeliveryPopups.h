#pragma once

namespace content {

/// The popups of the order road: the people tablet, the Zindles tablet, the end of a delivery.
inline constexpr const char* kPeopleTabletPath = "Popups/PopupPeopleTablet";
inline constexpr const char* kZindlesTabletPath = "Popups/PopupZindlesTablet";
inline constexpr const char* kEndRunnerPath = "Popups/PopupEndRunner";
/// Layer of the order previews on the people tablet, with a camera of its own.
inline constexpr int kPreviewLayer = 10;

/// Registers the three popups and the client figures ("GUI/PopupEndRunnerCharacters/{0}",
/// "GUI/PopupPeopleTabletButtons/{0}").
void RegisterDeliveryPopups();

}  // namespace content
