/*
 * Builds the service URL of one app's JSON file from platform, category and bundle id; a subclass
 * supplies the file name that completes it.
 */
#pragma once
#include "plexa/AbstractLoadPath.h"
#include "plexa/Consts.h"

namespace plexa {

/// The files of one app: P/C/AppsInfo/B/<file>.json.
class AbstractAppFileLoadPath : public AbstractLoadPath {
 public:
  std::string _urlFormat() const override { return "{0}/{1}/AppsInfo/{2}/{3}{4}"; }
  std::string GetUrl(Platform platform, std::string_view categoryId, std::string_view bundleId) const {
    return FormatUrl({PlatformName(platform), categoryId, bundleId, _fileName(), Consts::JsonExtension});
  }
};

}  // namespace plexa
