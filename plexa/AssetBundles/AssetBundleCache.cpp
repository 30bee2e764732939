/*
 * Keeps the outcome of one bundle download: a success stores the bundle for LoadAsset, a failure
 * is only logged, and Unload ends the cache.
 */
#include "plexa/AssetBundles/AssetBundleCache.h"

#include "core/IAssetBundleHolder.h"

namespace plexa::AssetBundles {

void AssetBundleCache::SuccessLoadCallback(const PlexaWebLoader::Request& request) {
  if (!_enabled) return;
  _assetBundle = request.assetBundle;
  _assetBundleHolder->Log("Bundle load success " + _name);
}

void AssetBundleCache::FailLoadCallback() {
  if (_enabled) _assetBundleHolder->Log("Bundle load fail " + _name);
}

void AssetBundleCache::Unload(bool unloadAllLoadedObjects) {
  // The flag is never set again, so another load needs a new cache object.
  _enabled = false;
  if (_assetBundle) _assetBundle->Unload(unloadAllLoadedObjects);
  _assetBundle.reset();
}

}  // namespace plexa::AssetBundles
