/*
 * Converts safe-area insets from pixels into anchor offsets. GetCurrentOffset takes the camera's
 * visible size, the anchor point and the safe area, and picks for each axis the inset of the edge
 * the point sits on. That inset, as a share of the screen, is multiplied by the view size and by
 * 100, then rounded.
 */
#include "core/SafeAreaUtils.h"

#include <cmath>

#include "core/DeviceInfo.h"
#include "engine/Application.h"
#include "kit/CameraAnchor.h"

namespace core {
namespace {

// Halves go to the even neighbour, as the offsets were authored against.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

// Points run row by row from the lower left, 0 to 8, three to a row; a number outside that range
// matches none of these tests.
bool IsLeft(int p) { return p == 0 || p == 3 || p == 6; }
bool IsRight(int p) { return p == 2 || p == 5 || p == 8; }
bool IsLower(int p) { return p >= 0 && p <= 2; }
bool IsUpper(int p) { return p >= 6 && p <= 8; }

}  // namespace

engine::Rect SafeAreaUtils::GetDefaultSafeAreaZone() {
  const engine::Rect s = engine::Screen::safeArea();
  const float h = static_cast<float>(engine::Screen::height());
  // Flips the vertical origin: with height 1440, y 40 and safe height 1400, the top inset is 1440
  // - 40 - 1400 = 0.
  return {s.x, h - s.y - s.height, s.width, s.height};
}

engine::Rect SafeAreaUtils::GetSafeAreaZoneScaled(engine::Rect rect) {
  float left = 1, right = 1;
  switch (DeviceInfo::ScreenOrientation()) {
    case engine::ScreenOrientation::LandscapeLeft: left = SafeAreaUpScale; right = SafeAreaDownScale; break;
    case engine::ScreenOrientation::LandscapeRight: left = SafeAreaDownScale; right = SafeAreaUpScale; break;
    default: break;
  }
  const float w = static_cast<float>(engine::Screen::width());
  const float leftInset = rect.x;
  const float rightInset = w - rect.x - rect.width;
  const float x = left * leftInset;
  // Width 2880 with insets 120 and 40 in landscape-left gives x = 0.9 * 120 = 108 and a right
  // inset of 0.3 * 40 = 12, so the width is 2760. Other orientations keep both insets whole.
  return {x, rect.y, w - (x + right * rightInset), rect.height};
}

int SafeAreaUtils::GetOffsetX(int anchorPoint, engine::Rect safeArea, engine::Vector2 screenExtents) {
  const float w = static_cast<float>(engine::Screen::width());
  if (IsLeft(anchorPoint)) return GetOffset(safeArea.x, w, screenExtents.x);
  if (IsRight(anchorPoint)) return -GetOffset(safeArea.x, w, screenExtents.x, safeArea.width);
  return 0;
}

int SafeAreaUtils::GetOffsetY(int anchorPoint, engine::Rect safeArea, engine::Vector2 screenExtents) {
  const float h = static_cast<float>(engine::Screen::height());
  // With y counted from the top, the lower inset is the far side, so this needs the height, while
  // upper points need y alone.
  if (IsLower(anchorPoint)) return GetOffset(safeArea.y, h, screenExtents.y, safeArea.height);
  if (IsUpper(anchorPoint)) return -GetOffset(safeArea.y, h, screenExtents.y);
  return 0;
}

engine::Vector2 SafeAreaUtils::GetCurrentOffset(const kit::CameraAnchor& anchor) {
  const engine::Camera* camera = anchor.AnchorCamera();
  if (!camera) return {};
  const engine::Rect view = camera->visibleWorldRect();
  const engine::Vector2 extents{view.width, view.height};
  const int point = static_cast<int>(anchor.anchorPoint);
  const engine::Rect safeArea = DeviceInfo::SafeArea();
  return {static_cast<float>(GetOffsetX(point, safeArea, extents)),
          static_cast<float>(GetOffsetY(point, safeArea, extents))};
}

int SafeAreaUtils::GetOffset(float position, float screenScale, float screenExtentsScale, float safeAreaScale) {
  return RoundToInt(screenExtentsScale * 100 * (1 - (position + safeAreaScale) / screenScale));
}

int SafeAreaUtils::GetOffset(float position, float screenScale, float screenExtentsScale) {
  return RoundToInt(position / screenScale * screenExtentsScale * 100);
}

}  // namespace core
