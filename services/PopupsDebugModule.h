/*
 * Declares a debug-panel section that lists popups as buttons; its two injected pointers are not
 * owned and may stay null.
 */
#pragma once
#include "services/AbstractDebugModule.h"

namespace ui {
class PopupManager;
}

namespace services {

class PopupsDefaultParams;

/// Opens any popup of the app.
class PopupsDebugModule : public AbstractDebugModule {
 public:
  void Inject(di::Container& c) override;
  std::string ModuleName() const override { return "Popups"; }

 protected:
  void InitInner() override;

 private:
  ui::PopupManager* _popupManager = nullptr;
  PopupsDefaultParams* _defaultParams = nullptr;
};

}  // namespace services
