#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace plexa {

/// The stored show and click counts of one slot, for the app they belong to.
class AdsShowingCounterValues {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;
  /// The smallest date-time, year 1 00:00:00: a fresh record passes any cooldown.
  static TimePoint MinTime();

  explicit AdsShowingCounterValues(std::string bundleId) : _bundleId(std::move(bundleId)) {}

  const std::string& BundleId() const { return _bundleId; }
  int32_t ClickCounter = 0;
  int32_t ShowCounter = 0;
  /// The instant of the last show; without an offset, a reading of the local clock.
  TimePoint LastShowTime = MinTime();
  /// The local offset it was written with; none for the fresh record, which is written
  /// without one.
  bool LastShowTimeHasOffset = false;
  std::chrono::minutes LastShowTimeOffset{0};

 private:
  std::string _bundleId;
};

}  // namespace plexa
