#pragma once
#include <string>
#include <string_view>

#include "plexa/AdType.h"
#include "plexa/AppInfoLoadPath.h"
#include "plexa/AssetBundlesDataLoadPath.h"
#include "plexa/BackFillPreCacheAppInfoLoadPath.h"
#include "plexa/CrosspromoBackFillLoadPath.h"
#include "plexa/CrosspromoFeaturedLoadPath.h"
#include "plexa/CrosspromoIconLoadPath.h"
#include "plexa/CrosspromoIconType.h"
#include "plexa/MediationDataLoadPath.h"
#include "plexa/MonetizationDataLoadPath.h"
#include "plexa/PlatformDataLoadPath.h"

namespace plexa {

/// The one place that builds the services SDK's relative URLs, built-in resource names and
/// cache paths: a shared instance of each path class, and the promoted apps' files.
class LoadPaths {
 public:
  static const plexa::PlatformDataLoadPath& PlatformDataLoadPath();
  static const plexa::AppInfoLoadPath& AppInfoLoadPath();
  static const plexa::MediationDataLoadPath& MediationDataLoadPath();
  static const plexa::CrosspromoBackFillLoadPath& CrosspromoBackFillLoadPath();
  static const plexa::CrosspromoFeaturedLoadPath& CrosspromoFeaturedLoadPath();
  static const plexa::CrosspromoIconLoadPath& CrosspromoIconLoadPath();
  static const plexa::MonetizationDataLoadPath& MonetizationDataLoadPath();
  static const plexa::BackFillPreCacheAppInfoLoadPath& BackFillPreCacheAppInfoLoadPath();
  static const plexa::AssetBundlesDataLoadPath& AssetBundlesDataLoadPath();

  /// PLEXA/Crosspromo/B/AppInfo.dat
  static std::string GetCrosspromoAppInfoCachePath(std::string_view bundleId);
  /// P/C/AppsInfo/B/Resources/Banner/Banner_en.png: the ad type twice.
  static std::string GetCrosspromoResourceUrl(Platform platformId, std::string_view categoryId, std::string_view bundleId,
                                              AdType adType, std::string_view languageCode, std::string_view extension);
  /// PLEXA/Crosspromo/B/en/Banner.png
  static std::string GetCrosspromoImageCachePath(std::string_view bundleId, AdType adType, std::string_view languageCode);
  /// PLEXA/Crosspromo/B/en/Rewarded.mp4
  static std::string GetCrosspromoVideoCachePath(std::string_view bundleId, AdType adType, std::string_view languageCode);
  /// PLEXA/P/Crosspromo/BackFillPreCache/Banner (built-in media, loaded by name).
  static std::string GetCrosspromoResourcePreCachePath(Platform platform, AdType adType, std::string_view extension);
  /// P/C/AppsInfo/B/Resources/IconSmall.png for `Small`, IconBig.png for every other type.
  static std::string GetCrosspromoIconUrl(Platform platform, std::string_view categoryId, std::string_view bundleId,
                                          CrosspromoIconType iconType);
  /// PLEXA/Crosspromo/B/Icon_Small.png or Icon_Big.png; `WinPopup` shares the big icon's file.
  static std::string GetCrosspromoIconCachePath(std::string_view bundleId, CrosspromoIconType iconType);
};

}  // namespace plexa
