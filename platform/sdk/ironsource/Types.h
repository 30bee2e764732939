#pragma once
#include <string>

// The small value types of the IronSource stand-in.
namespace sdk::ironsource {

/// The ad units a demand-only start names.
struct IronSourceAdUnits {
  static constexpr const char* INTERSTITIAL = "interstitial";
  static constexpr const char* REWARDED_VIDEO = "rewardedvideo";
};

enum class IronSourceBannerPosition { TOP, BOTTOM };

struct IronSourceError {
  std::string description;
};

}  // namespace sdk::ironsource
