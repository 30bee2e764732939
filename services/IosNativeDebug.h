#pragma once
#include <string>

namespace services {

/// The other platform's native log bridge; on this target both do nothing.
class IosNativeDebug {
 public:
  void Log(const std::string& message) { _iosLog(message); }
  static void _iosLog(const std::string&) {}
};

}  // namespace services
