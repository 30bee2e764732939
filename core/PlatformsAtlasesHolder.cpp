/*
 * Searches several sources for an atlas and returns the first hit. With the bundle service bound,
 * a request above x1 goes to the app's x2 atlas, then the bundle's x2, then the app's x1. FromApp
 * does the resource lookups and reports a miss as null, which moves the search on.
 */
#include "core/PlatformsAtlasesHolder.h"

#include "core/GraphicPlatformUtils.h"
#include "core/IAssetBundleHolder.h"
#include "core/PlatformsAtlasData.h"
#include "di/Container.h"
#include "engine/Resources.h"

namespace core {

// Until this runs, lookups use the app resources alone.
void PlatformsAtlasesHolder::Inject(di::Container& c) { _assetBundleHolder = c.TryResolve<core::IAssetBundleHolder>(); }

std::shared_ptr<const kit::SpriteCollection> PlatformsAtlasesHolder::GetSpriteAtlas(GraphicPlatform graphicPlatform,
                                                                                  const std::string& atlasName) const {
  // Here the requested resolution is the only one tried, with no fallback. Past this line the
  // request is treated as x2, whatever its exact value.
  if (graphicPlatform == GraphicPlatform::x1 || !_assetBundleHolder) return FromApp(graphicPlatform, atlasName);
  if (auto atlas = FromApp(GraphicPlatform::x2, atlasName)) return atlas;
  if (auto atlas = _assetBundleHolder->LoadSpriteAtlas(GraphicPlatformUtils::GetAtlasName(atlasName, GraphicPlatform::x2))) {
    _assetBundleHolder->Log("Success load atlas: \"" + atlasName + "\" from AssetBundle");
    return atlas;
  }
  _assetBundleHolder->Log("Fail load atlas: \"" + atlasName + "\" from AssetBundle");
  return FromApp(GraphicPlatform::x1, atlasName);
}

std::shared_ptr<const kit::SpriteCollection> PlatformsAtlasesHolder::FromApp(GraphicPlatform graphicPlatform,
                                                                           const std::string& atlasName) const {
  std::string name = GraphicPlatformUtils::GetAtlasName(atlasName, graphicPlatform);
  // A resolved name "N" gives the path "GraphicPlatforms/AtlasesData/N".
  std::string path = std::string(GraphicPlatformsFolderName) + "/" + AtlasesDataFolderName + "/" + name;
  auto data = engine::Resources::LoadAsset<PlatformsAtlasData>(path);
  if (!data) return nullptr;
  if (_assetBundleHolder) _assetBundleHolder->Log("Success load atlas: \"" + name + "\" from app");
  // The caller gets shared ownership, so the atlas stays alive after the loaded data object is
  // released.
  return data->SpriteAtlas();
}

}  // namespace core
