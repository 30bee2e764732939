#pragma once
#include "engine/Math.h"

namespace kit {
class CameraAnchor;
}

namespace core {

/// Turns the platform's safe area into the rectangle the game respects, and into camera
/// anchor offsets (hundredths of a world unit). Rectangles here have a top-left origin.
class SafeAreaUtils {
 public:
  /// In landscape, the shares of the notch-side and of the opposite inset that are respected.
  static constexpr float SafeAreaUpScale = 0.9f;
  static constexpr float SafeAreaDownScale = 0.3f;

  /// The platform's safe area with its origin moved to the top left.
  static engine::Rect GetDefaultSafeAreaZone();
  static engine::Rect GetSafeAreaZoneRaw() { return GetDefaultSafeAreaZone(); }
  /// The side insets scaled by the orientation `DeviceInfo` last saw.
  static engine::Rect GetSafeAreaZoneScaled(engine::Rect rect);
  static engine::Rect GetSafeAreaZone() { return GetSafeAreaZoneScaled(GetDefaultSafeAreaZone()); }

  /// Left points move right, right points left; centre points and unknown points 0.
  static int GetOffsetX(int anchorPoint, engine::Rect safeArea, engine::Vector2 screenExtents);
  /// Lower points move up, upper points down; middle points 0.
  static int GetOffsetY(int anchorPoint, engine::Rect safeArea, engine::Vector2 screenExtents);
  /// Both offsets for the anchor's point, from `DeviceInfo::SafeArea()` and its camera's view;
  /// zero without a camera.
  static engine::Vector2 GetCurrentOffset(const kit::CameraAnchor& anchor);

  /// The far-side inset as an offset.
  static int GetOffset(float position, float screenScale, float screenExtentsScale, float safeAreaScale);
  /// The near-side inset as an offset.
  static int GetOffset(float position, float screenScale, float screenExtentsScale);
};

}  // namespace core
