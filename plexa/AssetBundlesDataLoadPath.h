/*
 * Adds the file name and a URL format in which the file sits in an `AssetBundles` folder under the
 * app's resources.
 */
#pragma once
#include "plexa/AbstractAppFileLoadPath.h"

namespace plexa {

/// P/C/AppsInfo/B/Resources/AssetBundles/AssetBundlesData.json.
class AssetBundlesDataLoadPath : public AbstractAppFileLoadPath {
 public:
  std::string _fileName() const override { return "AssetBundlesData"; }
  std::string _urlFormat() const override { return "{0}/{1}/AppsInfo/{2}/Resources/AssetBundles/{3}{4}"; }
};

}  // namespace plexa
