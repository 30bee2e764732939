#pragma once
#include "services/IParentalControlShowMode.h"

namespace di {
class Container;
}
namespace ui {
class PopupManager;
}

namespace services {

/// Shows a gate in the gate popup.
class PopupParentalControl : public IParentalControlShowMode {
 public:
  void Inject(di::Container& c);
  void Show() override;

 private:
  ui::PopupManager* _popupManager = nullptr;
};

}  // namespace services
