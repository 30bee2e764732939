#pragma once
#include "core/DeviceType.h"
#include "engine/Application.h"

namespace core {

/// Device calls that only one other platform answers; here they give fixed answers.
class IOSIgnoreMuteButton {
 public:
  static void SetIgnoreMuteButton() {}
  static float GetScaleFactor() { return 2; }
  static DeviceType GetDeviceType() { return DeviceType::phone; }
  static engine::ScreenOrientation GetDeviceOrientation() { return engine::Screen::orientation(); }
};

}  // namespace core
