#pragma once
#include "ui/ISystemDialogService.h"

namespace ui {

/// The native alert dialog on Android; elsewhere nothing is shown and no action runs.
class AndroidSystemDialogService final : public ISystemDialogService {
 public:
  void Show(const MobileSystemDialog& dialog) override;
};

}  // namespace ui
