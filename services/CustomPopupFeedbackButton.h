#pragma once
#include "services/BaseFeedbackButon.h"
#include "ui/PopupId.h"

namespace ui {
class PopupManager;
}

namespace services {

/// A feedback button whose offline answer is a popup of its own instead of the dialog.
class CustomPopupFeedbackButton : public BaseFeedbackButon {
 public:
  /// Set on the template.
  ui::PopupId _customLostInternetPopupId = ui::PopupId::none;

  void Inject(di::Container& c) override;

 protected:
  void CheckInternet() override;

 private:
  ui::PopupManager* _popupManager = nullptr;
};

}  // namespace services
