#include "core/DeviceInfo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/IOSIgnoreMuteButton.h"
#include "core/SafeAreaUtils.h"

namespace core {
namespace {

struct Target {
  DeviceAspectRatio bucket;
  float ratio;
};

// In the order ties are settled: of two equally near targets the smaller wins.
constexpr std::array<Target, 6> kTargets{{
    {DeviceAspectRatio::ratio_4x3, 1.3333334f},
    {DeviceAspectRatio::ratio_3x2, 1.5f},
    {DeviceAspectRatio::ratio_16x10, 1.6f},
    {DeviceAspectRatio::ratio_16x9, 1.7777778f},
    {DeviceAspectRatio::ratio_2x1, 2.0f},
    {DeviceAspectRatio::ratio_217x100, 2.17f},
}};

}  // namespace

DeviceInfo::DeviceInfo() {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  _facts->_deviceType = ComputeDeviceType(width, height, engine::Screen::dpi());
  _facts->_deviceAspectRatioRaw =
      static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
  _facts->_deviceAspectRatio = ComputeAspectRatio(_facts->_deviceAspectRatioRaw);
  _facts->_isIphoneX = false;
  _facts->_screenOrientation = engine::Screen::orientation();
  // A new run: the first tick announces the safe areas again.
  _facts->_safeArea = {};
  _facts->_safeAreaRaw = {};
}

core::DeviceType DeviceInfo::ComputeDeviceType(int width, int height, float dpi) {
  // A density of 0 makes the diagonal infinite: a tablet.
  const float w = static_cast<float>(width) / dpi;
  const float h = static_cast<float>(height) / dpi;
  const float diagonal = std::sqrt(w * w + h * h);
  return diagonal > kTabletDiagonal ? core::DeviceType::tablet : core::DeviceType::phone;
}

core::DeviceAspectRatio DeviceInfo::ComputeAspectRatio(float ratio) {
  std::array<AspectCoef, kTargets.size()> coefs;
  for (size_t i = 0; i < kTargets.size(); ++i) coefs[i] = {kTargets[i].bucket, std::fabs(ratio - kTargets[i].ratio)};
  std::stable_sort(coefs.begin(), coefs.end(), [](const AspectCoef& a, const AspectCoef& b) { return a.Coef < b.Coef; });
  return coefs.front().Aspect;
}

float DeviceInfo::GetDeviceAspectRatioFloat(core::DeviceAspectRatio bucket) {
  for (const Target& t : kTargets)
    if (t.bucket == bucket) return t.ratio;
  return 0;
}

void DeviceInfo::Tick() {
  const engine::ScreenOrientation orientation = IOSIgnoreMuteButton::GetDeviceOrientation();
  if (orientation != _facts->_screenOrientation) {
    _facts->_screenOrientation = orientation;
    _onScreenOrientationChange.Raise(orientation);
  }
  // Scaled after the orientation is stored, so a turn moves the insets in the same frame.
  const engine::Rect scaled = SafeAreaUtils::GetSafeAreaZone();
  if (scaled != _facts->_safeArea) {
    _facts->_safeArea = scaled;
    _onSafeAreaChange.Raise();
  }
  const engine::Rect raw = SafeAreaUtils::GetSafeAreaZoneRaw();
  if (raw != _facts->_safeAreaRaw) {
    _facts->_safeAreaRaw = raw;
    _onSafeAreaChange.Raise();
  }
}

}  // namespace core
