#pragma once
#include "ui/BackButtonController.h"

namespace ui {

/// The route of scenes that show the Zindles tablet: the back key leaves that popup alone.
// Here rather than beside the plain controller: it reads the popup stack's top id, and
// core is linked below the toolkit.
class BackButtonControllerFixed : public ui::BackButtonController {
 public:
  void OnBackButtonPressed() override;
};

}  // namespace ui
