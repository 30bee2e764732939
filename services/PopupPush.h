#pragma once
#include "ui/PopupScreenWindow.h"

namespace ui {
class PopupManager;
}

namespace services {

class PushController;

/// Asks for notification permission; either answer is remembered.
class PopupPush : public ui::PopupScreenWindow {
 public:
  static constexpr const char* IsPushRequestedPrefsName = "IsPushRequested";

  void Inject(di::Container& c) override;
  void Confirm();
  void NotConfirm();

 private:
  PushController* _pushController = nullptr;
  ui::PopupManager* _popupManager = nullptr;
};

}  // namespace services
