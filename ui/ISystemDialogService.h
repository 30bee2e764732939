#pragma once
#include "ui/MobileSystemDialog.h"

namespace ui {

/// Shows the operating system's own alert dialog.
class ISystemDialogService {
 public:
  virtual ~ISystemDialogService() = default;
  /// Returns at once; the outcome arrives later through a button's action or the dismiss action.
  virtual void Show(const MobileSystemDialog& dialog) = 0;
};

}  // namespace ui
