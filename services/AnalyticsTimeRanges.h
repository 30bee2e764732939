#pragma once
#include <string>
#include <vector>

#include "services/AnalyticsTimeRange.h"

namespace services {

/// Duration buckets for analytics values ("less_30", "30_60", "120_plus").
class AnalyticsTimeRanges {
 public:
  static constexpr const char* TimerFormat = "{0}_{1}";
  static constexpr const char* LowValue = "less";
  static constexpr const char* HighValue = "plus";
  static constexpr const char* DiapasonError = "diapason_error";

  /// Borders in the order given; negative ones are skipped.
  explicit AnalyticsTimeRanges(const std::vector<int>& borders);
  std::string GetDiapason(float time) const;
  const std::vector<AnalyticsTimeRange>& Ranges() const { return _ranges; }

 private:
  std::vector<AnalyticsTimeRange> _ranges;
};

}  // namespace services
