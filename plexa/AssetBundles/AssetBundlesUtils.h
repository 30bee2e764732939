#pragma once
#include <cstdint>
#include <string>

#include "plexa/AssetBundlesData.h"
#include "plexa/Platform.h"

namespace plexa::AssetBundles {

/// The bundles' remote URLs, relative to the service root.
class AssetBundlesUtils {
 public:
  /// P/C/AppsInfo/<this app>/Resources/AssetBundles/voice/<language code>
  static std::string GetVoiceBundleUrl(Platform platform, const std::string& category, const std::string& languageCode);
  /// P/C/AppsInfo/<this app>/Resources/AssetBundles/graphics/<name>_<version>
  static std::string GetHdGraphicsBundleUrl(Platform platform, const std::string& category, const std::string& bundleName,
                                            int32_t version);
  /// A record that can name a bundle: a plain name and a 32-hex-digit hash. Remote text goes
  /// into URLs and the bundle store, and a bad hash must not read as a zero one.
  static bool IsUsable(const AssetBundleData& record);
};

}  // namespace plexa::AssetBundles
