#pragma once
#include <functional>
#include <string>

#include "engine/Event.h"

namespace kit {

/// Which resolution of the toolkit's assets is loaded: "1x" or "2x". Process-wide.
class AssetPlatform {
 public:
  static constexpr const char* k1x = "1x";
  static constexpr const char* k2x = "2x";

  /// "1x" until set.
  static const std::string& Get();
  /// Raises the change event when the platform changes. Any other name logs an error
  /// and changes nothing.
  static bool Set(const std::string& platform);
  /// Called with the new platform after each change.
  [[nodiscard]] static engine::Connection OnChanged(std::function<void(const std::string&)> handler);
  /// Back to "1x" without an event (tests).
  static void Reset();
};

}  // namespace kit
