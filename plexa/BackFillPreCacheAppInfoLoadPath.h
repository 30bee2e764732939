#pragma once
#include "plexa/AppInfoLoadPath.h"

namespace plexa {

/// The built-in information of the app the back-fill ads fall back to:
/// PLEXA/P/Crosspromo/BackFillPreCache/MainAppInfo. It has no cache file.
class BackFillPreCacheAppInfoLoadPath : public AppInfoLoadPath {
 public:
  std::string _resourcesPathFormat() const override { return "{0}/{1}/{2}/{3}/Main{4}{5}"; }
  std::string GetResourcesPath(Platform platform, bool withExtension) const override;
};

}  // namespace plexa
