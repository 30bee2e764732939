#pragma once

namespace services {

/// [LowBorder, HighBorder) in whole seconds.
class AnalyticsTimeRange {
 public:
  AnalyticsTimeRange(int low, int high) : _low(low), _high(high) {}
  int LowBorder() const { return _low; }
  int HighBorder() const { return _high; }

 private:
  int _low;
  int _high;
};

}  // namespace services
