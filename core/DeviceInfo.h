#pragma once
#include "core/DeviceAspectRatio.h"
#include "core/DeviceType.h"
#include "di/Lifecycle.h"
#include "engine/Application.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/RunLocal.h"

namespace core {

/// One bucket and its distance from the screen's ratio, while classifying.
struct AspectCoef {
  DeviceAspectRatio Aspect = DeviceAspectRatio::none;
  float Coef = 0;
};

/// What kind of screen the game runs on. Type and shape are worked out once when the
/// service is made; orientation and safe area are polled every tick and announced on change.
/// The facts are static so that code without the container can read them; each run has its own.
class DeviceInfo : public di::ITickable {
 public:
  using Interfaces = di::Interfaces<di::ITickable>;

  /// Diagonals above this many inches are tablets.
  static constexpr float kTabletDiagonal = 6.9f;

  DeviceInfo();

  void Tick() override;

  static core::DeviceType DeviceType() { return _facts->_deviceType; }
  /// Long side over short side, in pixels.
  static float DeviceAspectRatioRaw() { return _facts->_deviceAspectRatioRaw; }
  static core::DeviceAspectRatio DeviceAspectRatio() { return _facts->_deviceAspectRatio; }
  static bool IsIphoneX() { return _facts->_isIphoneX; }
  static engine::ScreenOrientation ScreenOrientation() { return _facts->_screenOrientation; }
  /// The scaled safe area last seen (top-left origin); all zero before the first tick.
  static engine::Rect SafeArea() { return _facts->_safeArea; }
  /// The unscaled safe area last seen; all zero before the first tick.
  static engine::Rect SafeAreaRaw() { return _facts->_safeAreaRaw; }

  /// The target ratio of a bucket; 0 for `none`.
  static float GetDeviceAspectRatioFloat(core::DeviceAspectRatio bucket);

  engine::Sink<engine::ScreenOrientation> OnScreenOrientationChange() { return engine::Sink(_onScreenOrientationChange); }
  /// Raised once for each of the two safe areas that changed.
  engine::Sink<> OnSafeAreaChange() { return engine::Sink(_onSafeAreaChange); }

 private:
  static core::DeviceType ComputeDeviceType(int width, int height, float dpi);
  static core::DeviceAspectRatio ComputeAspectRatio(float ratio);

  // The facts of this run's screen.
  struct Facts {
    core::DeviceType _deviceType = core::DeviceType::none;
    float _deviceAspectRatioRaw = 0;
    core::DeviceAspectRatio _deviceAspectRatio = core::DeviceAspectRatio::none;
    bool _isIphoneX = false;
    engine::ScreenOrientation _screenOrientation = engine::ScreenOrientation::Portrait;
    engine::Rect _safeArea{};
    engine::Rect _safeAreaRaw{};
  };
  static inline engine::RunLocal<Facts> _facts;

  engine::Event<engine::ScreenOrientation> _onScreenOrientationChange;
  engine::Event<> _onSafeAreaChange;
};

}  // namespace core
