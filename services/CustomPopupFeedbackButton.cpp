/*
 * Replaces the connection check of the feedback button: online goes on to Transition, offline
 * shows the popup set on the template.
 */
#include "services/CustomPopupFeedbackButton.h"

#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "ui/PopupManager.h"

namespace services {

void CustomPopupFeedbackButton::Inject(di::Container& c) {
  BaseFeedbackButon::Inject(c);
  _popupManager = c.TryResolve<ui::PopupManager>();
}

void CustomPopupFeedbackButton::CheckInternet() {
  // Without a connection service neither callback runs.
  if (!_internetConnection) return;
  _internetConnection->CheckConnection(
      [this] { Transition(); },
      [this] {
        if (_popupManager) _popupManager->ShowPopup(_customLostInternetPopupId);
      },
      core::LostInternetMessage::none);
}

}  // namespace services
