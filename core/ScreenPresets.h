#pragma once
#include <span>
#include <string_view>

#include "engine/Application.h"
#include "engine/Math.h"

namespace core {

/// A device screen the app is tried on: size, density, safe area, orientation.
struct ScreenPreset {
  std::string_view name;
  int width = 0;
  int height = 0;
  float dpi = 0;
  /// Pixels, bottom-left origin; empty for the full screen.
  engine::Rect safeArea{};
  engine::ScreenOrientation orientation = engine::ScreenOrientation::LandscapeLeft;
};

class ScreenPresets {
 public:
  static constexpr std::string_view Phone16x9 = "phone-16x9";
  static constexpr std::string_view Tablet4x3 = "tablet-4x3";
  static constexpr std::string_view PhoneNotch2x1 = "phone-2x1-notch";

  static std::span<const ScreenPreset> All();
  /// Copies the preset into `engine::Settings::Get()`. An unknown name logs an error and changes nothing.
  static bool Apply(std::string_view name);
  static void Apply(const ScreenPreset& preset);
};

}  // namespace core
