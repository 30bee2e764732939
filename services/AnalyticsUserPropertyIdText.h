/*
 * Maps the listed property ids to fixed texts. The views point at string literals, so they stay
 * valid for the whole run and nothing is allocated. A value outside the listed cases falls through
 * the switch and gives an empty view.
 */
#pragma once
#include <string_view>

#include "core/IAnalyticsUserProperties.h"

namespace services {

/// The property's name on the wire and in the ad counters' preference keys.
constexpr std::string_view ToString(core::AnalyticsUserPropertyId id) {
  switch (id) {
    case core::AnalyticsUserPropertyId::Language: return "Language";
    case core::AnalyticsUserPropertyId::CycleNumber: return "CycleNumber";
    case core::AnalyticsUserPropertyId::MonetizationStatus: return "MonetizationStatus";
    case core::AnalyticsUserPropertyId::MonetizationType: return "MonetizationType";
    case core::AnalyticsUserPropertyId::BannersPerUser: return "BannersPerUser";
    case core::AnalyticsUserPropertyId::InterstitialsPerUser: return "InterstitialsPerUser";
    case core::AnalyticsUserPropertyId::RewardsPerUser: return "RewardsPerUser";
  }
  return "";
}

}  // namespace services
