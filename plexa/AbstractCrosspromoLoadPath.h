/*
 * Gives the cross-promotion files a common folder layout, with the file name left to each
 * subclass. The resource and cache formats have one slot more than the base class's, so both path
 * getters are overridden and must pass arguments in matching number and order.
 */
#pragma once
#include "plexa/AbstractLoadPath.h"
#include "plexa/Consts.h"

namespace plexa {

/// The three cross-promotion files: P/C/Crosspromo/<file>.json, built in under
/// PLEXA/P/Crosspromo/, cached under PLEXA/Crosspromo/.
class AbstractCrosspromoLoadPath : public AbstractLoadPath {
 public:
  std::string _urlFormat() const override { return "{0}/{1}/{2}/{3}{4}"; }
  std::string _resourcesPathFormat() const override { return "{0}/{1}/{2}/{3}{4}"; }
  std::string _cachePathFormat() const override { return "{0}/{1}/{2}{3}"; }
  std::string GetResourcesPath(Platform platform, bool withExtension) const override;
  std::string GetCachePath() const override;

  std::string GetUrl(Platform platform, std::string_view categoryId) const {
    return FormatUrl({PlatformName(platform), categoryId, Consts::CrosspromoFolderName, _fileName(), Consts::JsonExtension});
  }
};

}  // namespace plexa
