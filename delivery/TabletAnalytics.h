#pragma once
#include <string>

#include "ads/AdType.h"
#include "services/BaseEventsSender.h"
#include "services/CrAdsEventsGroup.h"
#include "services/FunnelsEventsGroup.h"

namespace delivery {

/// What both tablets tell analytics when they show: the screen, and a rewarded-ad offer
/// when any of their buttons is ad-gated.
class TabletAnalytics {
 public:
  static void Shown(services::BaseEventsSender* sender, const std::string& screenId, bool anyAds) {
    if (!sender) return;
    sender->FunnelsEventsGroup().StartScreen(screenId);
    if (anyAds) sender->AdsEventsGroup().ShowAdElement(ads::AdType::Rewarded);
  }
};

}  // namespace delivery
