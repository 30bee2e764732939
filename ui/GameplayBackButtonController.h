#pragma once
#include "ui/BackButtonController.h"

namespace ui {

/// A route that gameplay can switch off.
class GameplayBackButtonController : public BackButtonController {
 public:
  bool BlockBackButton() const { return _blockBackButton; }
  void BlockBackButton(bool value) { _blockBackButton = value; }

  void OnBackButtonPressed() override {
    if (!_blockBackButton) BackButtonController::OnBackButtonPressed();
  }

 private:
  bool _blockBackButton = false;
};

}  // namespace ui
