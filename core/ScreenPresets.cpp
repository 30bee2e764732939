#include "core/ScreenPresets.h"

#include <array>
#include <string>

#include "engine/Log.h"

namespace core {
namespace {

using O = engine::ScreenOrientation;

// 1920 x 1080 at 420 dpi is a 5.2" phone; 2048 x 1536 at 264 dpi a 9.7" tablet; the 2:1
// phone is 6.2" with its notch on the left in landscape-left (the device's top) and a
// small rounded-corner inset on the right.
constexpr std::array<ScreenPreset, 3> kPresets{{
    {ScreenPresets::Phone16x9, 1920, 1080, 420, {}, O::LandscapeLeft},
    {ScreenPresets::Tablet4x3, 2048, 1536, 264, {}, O::LandscapeLeft},
    {ScreenPresets::PhoneNotch2x1, 2880, 1440, 520, {120, 0, 2880 - 120 - 40, 1440}, O::LandscapeLeft},
}};

}  // namespace

std::span<const ScreenPreset> ScreenPresets::All() { return kPresets; }

void ScreenPresets::Apply(const ScreenPreset& preset) {
  engine::AppSettings& s = engine::Settings::Get();
  s.screenWidth = preset.width;
  s.screenHeight = preset.height;
  s.dpi = preset.dpi;
  s.safeArea = preset.safeArea;
  s.orientation = preset.orientation;
}

bool ScreenPresets::Apply(std::string_view name) {
  for (const ScreenPreset& p : kPresets) {
    if (p.name == name) {
      Apply(p);
      return true;
    }
  }
  engine::Log::Error("unknown screen preset \"" + std::string(name) + "\"");
  return false;
}

}  // namespace core
