/*
 * Holds the fixed mediation settings: the same waterfall values whatever ad type is asked for, and
 * one position for banners.
 */
#pragma once
#include "ads/AdType.h"
#include "ads/BannerPosition.h"
#include "ads/mediation/MediationWaterfallSettings.h"

namespace ads::mediation {

struct MediationSettings {
  static MediationWaterfallSettings WaterfallsSettings(AdType) { return MediationWaterfallSettings{2, true}; }
  /// Where banners sit.
  static constexpr ads::BannerPosition BannerPosition = ads::BannerPosition::Bottom;
};

}  // namespace ads::mediation
