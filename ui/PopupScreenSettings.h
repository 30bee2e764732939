#pragma once
#include "ui/PopupCameraFit.h"
#include "ui/PopupType.h"

namespace ui {

/// The per-popup settings record, set on each popup template.
struct PopupScreenSettings {
  ui::PopupType _popupType = ui::PopupType::window;
  /// For screens whose aspect class is below 2:1.
  PopupCameraFit _cameraFit = PopupCameraFit::FitHeight;
  /// For 2:1 and wider screens.
  PopupCameraFit _cameraFit2x1 = PopupCameraFit::FitHeight;

  ui::PopupType PopupType() const { return _popupType; }
  PopupCameraFit CameraFit() const { return _cameraFit; }
  PopupCameraFit CameraFit2x1() const { return _cameraFit2x1; }
};

}  // namespace ui
