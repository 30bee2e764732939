#pragma once
#include "ui/AbstractButton.h"
#include "ui/PopupId.h"

namespace ui {

class PopupManager;

/// Opens one popup, set on the template.
class PopupOpenButton : public AbstractButton {
 public:
  PopupId _popupId = PopupId::none;

  void Inject(di::Container& c) override;

 protected:
  void ButtonAction() override;

 private:
  PopupManager* _popupManager = nullptr;
};

}  // namespace ui
