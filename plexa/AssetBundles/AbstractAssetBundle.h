#pragma once
#include <memory>

#include "engine/Event.h"

namespace di {
class Container;
}

namespace core {
class IAssetBundleHolder;
}

namespace plexa {
class PlexaDataHolder;
}

namespace plexa::AssetBundles {

class AssetBundleCache;
class AssetBundlesLoader;

/// One kind of downloaded bundle; keeps at most one current cache.
class AbstractAssetBundle {
 public:
  virtual ~AbstractAssetBundle() = default;
  virtual void Inject(di::Container& c);
  /// Listens for new asset-bundle data.
  virtual void Init();
  virtual void AssetBundlesDataUpdatedHandler() = 0;

  const std::shared_ptr<AssetBundleCache>& CurrentBundleCache() const { return _currentBundleCache; }

 protected:
  PlexaDataHolder* _plexaDataHolder = nullptr;
  core::IAssetBundleHolder* _assetBundleHolder = nullptr;
  AssetBundlesLoader* _assetBundlesLoader = nullptr;
  std::shared_ptr<AssetBundleCache> _currentBundleCache;
  engine::Connections _subscriptions;
};

}  // namespace plexa::AssetBundles
