/*
 * Tells the generic runtime loader where the platform data lives: its URL, its bundled resource
 * and its cache, with the file name as trace name.
 */
#pragma once
#include "plexa/AbstractRuntimeLoader.h"
#include "plexa/LoadPaths.h"
#include "plexa/PlatformData.h"

namespace plexa {

/// P/PlatformData.json: the categories and their apps, the start of the cascade.
class PlatformDataRuntimeLoader : public AbstractRuntimeLoader<PlatformData> {
 public:
  using AbstractRuntimeLoader<PlatformData>::AbstractRuntimeLoader;

  std::string _url() const override { return LoadPaths::PlatformDataLoadPath().GetUrl(_platform); }
  std::string _resourcesPath() const override {
    return LoadPaths::PlatformDataLoadPath().GetResourcesPath(_platform, false);
  }
  // Unlike the URL and the resources path, the cache path is not given the platform.
  std::string _cachePath() const override { return LoadPaths::PlatformDataLoadPath().GetCachePath(); }

 protected:
  std::string _traceName() const override { return LoadPaths::PlatformDataLoadPath()._fileName(); }
};

}  // namespace plexa
