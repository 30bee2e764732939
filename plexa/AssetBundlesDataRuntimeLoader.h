#pragma once
#include "plexa/AppFileRuntimeLoader.h"
#include "plexa/LoadPaths.h"
#include "plexa/AssetBundlesData.h"

namespace plexa {

/// The downloadable bundles, P/C/AppsInfo/B/Resources/AssetBundles/AssetBundlesData.json.
class AssetBundlesDataRuntimeLoader : public AppFileRuntimeLoader<AssetBundlesData, AssetBundlesDataLoadPath, &LoadPaths::AssetBundlesDataLoadPath> {
 public:
  using AppFileRuntimeLoader<AssetBundlesData, AssetBundlesDataLoadPath, &LoadPaths::AssetBundlesDataLoadPath>::AppFileRuntimeLoader;
};

}  // namespace plexa
