/*
 * Logs the id of the top popup on each press, then passes the press to the base route unless that
 * popup is the tablet.
 */
#include "ui/BackButtonControllerFixed.h"

#include "engine/Log.h"
#include "ui/PopupId.h"
#include "ui/PopupManager.h"

namespace ui {

void BackButtonControllerFixed::OnBackButtonPressed() {
  const PopupId top = _popupManager ? _popupManager->LastPopupId() : PopupId::none;
  engine::Log::Info(PopupIdName(top));
  // Returning here skips the whole base route, including the ad view.
  if (top == PopupId::ZindlesTablet) return;
  ui::BackButtonController::OnBackButtonPressed();
}

}  // namespace ui
