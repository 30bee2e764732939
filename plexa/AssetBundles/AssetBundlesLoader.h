#pragma once
#include <memory>
#include <optional>

#include "di/Lifecycle.h"
#include "plexa/AssetBundlesData.h"

namespace di {
class Container;
}

namespace plexa {
class PlexaDataHolder;
class PlexaWebLoader;
}  // namespace plexa

namespace plexa::AssetBundles {

class AssetBundleCache;

/// Requests the bundles the data name: a voice bundle per language from the remote data, the
/// graphics bundle from the built-in table (the last record of this platform's list).
class AssetBundlesLoader : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;

  void Inject(di::Container& c);
  /// Reads the built-in graphics table.
  void Initialize() override;
  /// Nothing without a category, data or a usable record of the cache's name.
  void LoadVoiceBundle(const std::shared_ptr<AssetBundleCache>& assetBundleCache);
  /// Nothing without a category or a graphics record.
  void LoadHdGraphicsBundle(const std::shared_ptr<AssetBundleCache>& assetBundleCache);

 private:
  void Request(const std::string& url, const std::shared_ptr<AssetBundleCache>& cache, const AssetBundleData& record);

  PlexaDataHolder* _plexaDataHolder = nullptr;
  PlexaWebLoader* _plexaWebLoader = nullptr;
  std::optional<AssetBundleData> _currentHdGraphicsAssetBundleData;
};

}  // namespace plexa::AssetBundles
