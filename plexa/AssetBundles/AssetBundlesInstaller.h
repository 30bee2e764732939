#pragma once

namespace di {
class Container;
}

namespace plexa::AssetBundles {

/// Binds the asset-bundle service; the app's composition root does not call it.
class AssetBundlesInstaller {
 public:
  static void Install(di::Container& container);
};

}  // namespace plexa::AssetBundles
