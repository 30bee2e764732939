#pragma once
#include "ui/AbstractButton.h"

namespace ui {

class PopupManager;

/// Closes whatever popup is on top.
class PopupCloseButton : public AbstractButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;

 private:
  PopupManager* _popupManager = nullptr;
};

}  // namespace ui
