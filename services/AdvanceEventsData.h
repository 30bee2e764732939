#pragma once
#include <map>
#include <string>

#include "core/LevelId.h"

namespace services {

/// Scene ids and the cycle id of the duration events.
class AdvanceEventsData {
 public:
  static const std::map<core::LevelId, std::string>& ScenesIds();
  /// "{big cycles}_{deliveries}", for example "2_17".
  static std::string CurrentGameCycleId();
};

}  // namespace services
