#pragma once
#include <memory>
#include <string>

#include "net/AssetBundle.h"
#include "plexa/PlexaWebLoader.h"

namespace core {
class IAssetBundleHolder;
}

namespace plexa::AssetBundles {

/// One requested bundle: empty until its download succeeds, disabled once unloaded, after
/// which a late download is ignored.
class AssetBundleCache {
 public:
  AssetBundleCache(std::string name, core::IAssetBundleHolder* assetBundleHolder)
      : _name(std::move(name)), _assetBundleHolder(assetBundleHolder) {}

  /// A language code for voices, "hd-graphics" for graphics.
  const std::string& Name() const { return _name; }

  void SuccessLoadCallback(const PlexaWebLoader::Request& request);
  void FailLoadCallback();
  /// The asset at `path` in the bundle; null while no bundle is loaded.
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& path) const {
    return _assetBundle ? _assetBundle->LoadAsset<T>(path) : nullptr;
  }
  void Unload(bool unloadAllLoadedObjects);

 private:
  const std::string _name;
  core::IAssetBundleHolder* _assetBundleHolder;
  std::shared_ptr<net::AssetBundle> _assetBundle;
  bool _enabled = true;
};

}  // namespace plexa::AssetBundles
