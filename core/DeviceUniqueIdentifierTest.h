#pragma once

namespace core {

/// Records the device's unique identifier once, on the first run, and logs it at every start.
class DeviceUniqueIdentifierTest {
 public:
  static constexpr const char* PrefsName = "DeviceUniqueIdentifierPrefs";
  DeviceUniqueIdentifierTest();
};

}  // namespace core
