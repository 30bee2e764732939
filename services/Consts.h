#pragma once
#include <string_view>

namespace services {

struct Consts {
  /// The name of every game analytics event.
  static constexpr std::string_view AnalyticsRoot = "MIRABOLT_ANALYTICS";
};

}  // namespace services
