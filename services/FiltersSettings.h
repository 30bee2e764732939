#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace services {

class DebugBaseButton;

/// The analytics log's tag filters: one button per tag, found by the tag in its object name.
class FiltersSettings {
 public:
  static inline const std::vector<std::string> AnalyticsTags{"Funnels", "CTR_PLEXA", "CR_PUSH/RATE", "CR_ADS",
                                                             "PROPERTY"};
  /// Set on the template.
  std::vector<engine::Ref<DebugBaseButton>> _filterButtons;
  /// A tag without a button has no entry, so its lines never show.
  std::map<std::string, bool> TagsAvailability;

  void Init(std::function<void()> logViewRefresh);
  /// Whether a line carries an enabled tag.
  bool Shows(const std::string& line) const;
};

}  // namespace services
