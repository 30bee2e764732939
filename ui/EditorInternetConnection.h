#pragma once
#include "ui/InternetConnection.h"

namespace ui {

/// A twin of `InternetConnection` for trying things in the editor: a non-zero
/// "EDITOR_INTERNET_EXISTS_CHECKER" pretends the network is gone. Nothing binds it.
class EditorInternetConnection final : public InternetConnection {
 public:
  static constexpr const char* kCheckerPrefsKey = "EDITOR_INTERNET_EXISTS_CHECKER";

  bool IsInternetExists() const override;
  /// Only the button closes it with `onClose`; there is no dismiss action.
  void ShowLostInternetMessage(core::LostInternetMessage messageType, std::function<void()> onClose) override;
};

}  // namespace ui
