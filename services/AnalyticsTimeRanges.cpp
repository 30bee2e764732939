/*
 * Turns a list of borders into adjoining buckets and names the one a time falls into. Borders 30,
 * 60, 120 give 0 to 30, 30 to 60, 60 to 120, and 120 up to the largest int.
 */
#include "services/AnalyticsTimeRanges.h"

#include <limits>

namespace services {

AnalyticsTimeRanges::AnalyticsTimeRanges(const std::vector<int>& borders) {
  int previous = 0;
  for (int border : borders) {
    if (border < 0) continue;
    _ranges.emplace_back(previous, border);
    previous = border;
  }
  _ranges.emplace_back(previous, std::numeric_limits<int>::max());
}

std::string AnalyticsTimeRanges::GetDiapason(float time) const {
  for (size_t i = 0; i < _ranges.size(); ++i) {
    const auto& r = _ranges[i];
    // The low border belongs to the bucket and the high one does not, so 30 gives "30_60". A
    // negative time or NaN matches no bucket.
    if (!(static_cast<double>(r.LowBorder()) <= time && time < static_cast<double>(r.HighBorder()))) continue;
    if (i == 0) return std::string(LowValue) + "_" + std::to_string(r.HighBorder());
    if (i + 1 == _ranges.size()) return std::to_string(r.LowBorder()) + "_" + HighValue;
    return std::to_string(r.LowBorder()) + "_" + std::to_string(r.HighBorder());
  }
  return DiapasonError;
}

}  // namespace services
