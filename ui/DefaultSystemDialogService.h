#pragma once
#include "ui/ISystemDialogService.h"

namespace ui {

/// Shows nothing; for platforms without a native dialog.
class DefaultSystemDialogService final : public ISystemDialogService {
 public:
  void Show(const MobileSystemDialog&) override {}
};

}  // namespace ui
