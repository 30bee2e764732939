#pragma once
#include <map>
#include <string>

namespace services {

/// What the analytics know of scenes and progress.
class AnalyticsEventsData {
 public:
  /// The funnel screen id of each scene that has one, keyed by the scene's level number
  /// (MainMenu 1, Factory 2, Runner 3); Logo and City have none.
  static const std::map<int, std::string>& ScenesIds();
  /// The number of finished deliveries ("CakeCount"), as decimal text.
  static std::string CurrentGameCycleId();
};

}  // namespace services
