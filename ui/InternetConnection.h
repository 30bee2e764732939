#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/IInternetConnection.h"
#include "ui/ILocalizationController.h"
#include "ui/ISystemDialogService.h"

namespace di {
class Container;
}

namespace ui {

/// The connectivity check as bound in the app.
class InternetConnection : public core::IInternetConnection {
 public:
  static constexpr const char* kTitleKey = "Common.Allert.Attention";
  /// The one button's caption; not a localisation key.
  static constexpr const char* kOkLabel = "OK";

  void Inject(di::Container& c);

  bool IsInternetExists() const override;
  void CheckConnection(std::function<void()> onSuccess, std::function<void()> onFail,
                       core::LostInternetMessage messageType) override;
  void ShowLostInternetMessage(core::LostInternetMessage messageType, std::function<void()> onClose) override;

  /// The body text key of a purpose; empty for `none` (and any value without a dialog).
  static std::optional<std::string> BodyKey(core::LostInternetMessage messageType);

 protected:
  /// Builds and shows the dialog; with `withDismiss` closing it without the button also calls `onClose`.
  void ShowDialog(core::LostInternetMessage messageType, std::function<void()> onClose, bool withDismiss);

  ui::ILocalizationController* _localizationController = nullptr;
  ui::ISystemDialogService* _systemDialogService = nullptr;
};

}  // namespace ui
