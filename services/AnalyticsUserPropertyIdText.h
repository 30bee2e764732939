#pragma once
#include <string_view>

#include "services/IAnalyticsUserProperties.h"

namespace services {

/// The property's name on the wire and in the ad counters' preference keys.
constexpr std::string_view ToString(AnalyticsUserPropertyId id) {
  switch (id) {
    case AnalyticsUserPropertyId::Language: return "Language";
    case AnalyticsUserPropertyId::CycleNumber: return "CycleNumber";
    case AnalyticsUserPropertyId::MonetizationStatus: return "MonetizationStatus";
    case AnalyticsUserPropertyId::MonetizationType: return "MonetizationType";
    case AnalyticsUserPropertyId::BannersPerUser: return "BannersPerUser";
    case AnalyticsUserPropertyId::InterstitialsPerUser: return "InterstitialsPerUser";
    case AnalyticsUserPropertyId::RewardsPerUser: return "RewardsPerUser";
  }
  return "";
}

}  // namespace services
