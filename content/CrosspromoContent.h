#pragma once

#include "plexa/CrosspromoIconType.h"

namespace engine {
class GameObject;
}

namespace content {

/// The cross-promotion canvas the services SDK's installer copies once.
inline constexpr const char* kCrosspromoAdsViewPath = "PLEXA/CrosspromoAdsView";
/// The numeric gate's popup.
inline constexpr const char* kParentControlPopupPath = "Popups/PopupParentControlAge";
/// The numeric gate popup's own title (the math view's is "Popup.ParentalControl.Title").
inline constexpr const char* kNumericGateTitleKey = "Popup.ParentalControl.NumericTitle";
inline constexpr const char* kSmallIconButtonName = "SmallIconButton";
inline constexpr const char* kWinPopupIconButtonName = "WinPopupIconButton";

/// A small cross-promotion icon button for a scene: hidden until it may show.
engine::GameObject* MakeSmallIconButton(engine::GameObject* parent, float scale = 2);
/// A win popup's cross-promotion icon (the big icon's image): hidden until it may show.
engine::GameObject* MakeWinPopupIconButton(engine::GameObject* parent, float scale = 2);

void RegisterCrosspromoContent();

}  // namespace content
