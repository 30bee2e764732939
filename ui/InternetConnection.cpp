/*
 * Checks whether the device has a network and, if not, shows a localised system dialog.
 * CheckConnection runs one of the two callbacks before it returns, while the dialog's onClose
 * comes later, from the dialog. Inject must run before any dialog, since building one uses both
 * services.
 */
#include "ui/InternetConnection.h"

#include <utility>
#include <vector>

#include "di/Container.h"
#include "engine/Application.h"

namespace ui {

void InternetConnection::Inject(di::Container& c) {
  _localizationController = &c.Resolve<ui::ILocalizationController>();
  _systemDialogService = &c.Resolve<ui::ISystemDialogService>();
}

bool InternetConnection::IsInternetExists() const {
  // Reads the reported reachability only; no request is sent, so a server may still fail to
  // answer.
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void InternetConnection::CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                                         core::LostInternetMessage messageType) {
  // A virtual call, so a subclass that overrides the check also changes the outcome here.
  if (IsInternetExists()) {
    if (onSuccess) onSuccess();
    return;
  }
  // Runs before the dialog is shown, and even for a message type that has no dialog.
  if (onFail) onFail();
  ShowLostInternetMessage(messageType, nullptr);
}

void InternetConnection::ShowLostInternetMessage(core::LostInternetMessage messageType, std::function<void()> onClose) {
  ShowDialog(messageType, std::move(onClose), true);
}

std::optional<std::string> InternetConnection::BodyKey(core::LostInternetMessage messageType) {
  switch (messageType) {
    case core::LostInternetMessage::transition:
      return "InternetLost.Transition";
    case core::LostInternetMessage::watchAds:
      return "InternetLost.Transition.WatchAds";
    case core::LostInternetMessage::none:
      break;
  }
  return std::nullopt;
}

void InternetConnection::ShowDialog(core::LostInternetMessage messageType, std::function<void()> onClose, bool withDismiss) {
  std::optional<std::string> bodyKey = BodyKey(messageType);
  // Nothing is shown for such a type and onClose is not called, so callers cannot count on it.
  if (!bodyKey) return;
  // The wrapper accepts an empty onClose and can be copied, giving the button and the dismiss
  // action one each.
  auto close = [onClose = std::move(onClose)] {
    if (onClose) onClose();
  };
  std::vector<ui::MobileSystemDialogButton> buttons{ui::MobileSystemDialogButton(kOkLabel, close)};
  ui::MobileSystemDialog dialog(_localizationController->GetText(kTitleKey), _localizationController->GetText(*bodyKey),
                                std::move(buttons), withDismiss ? std::function<void()>(close) : nullptr);
  _systemDialogService->Show(dialog);
}

}  // namespace ui
