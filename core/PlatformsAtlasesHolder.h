#pragma once
#include <memory>
#include <string>

#include "core/GraphicPlatform.h"
#include "kit/SpriteCollection.h"

namespace di {
class Container;
}
namespace core {

class IAssetBundleHolder;

/// Finds the atlas of a resolution in the app resources and, when the asset-bundle
/// service is bound, in the downloaded high-resolution bundles.
class PlatformsAtlasesHolder {
 public:
  static constexpr const char* GraphicPlatformsFolderName = "GraphicPlatforms";
  static constexpr const char* AtlasesDataFolderName = "AtlasesData";

  void Inject(di::Container& c);

  /// Null when neither the app nor a bundle has it.
  std::shared_ptr<const kit::SpriteCollection> GetSpriteAtlas(GraphicPlatform graphicPlatform,
                                                              const std::string& atlasName) const;

 private:
  std::shared_ptr<const kit::SpriteCollection> FromApp(GraphicPlatform graphicPlatform, const std::string& atlasName) const;

  IAssetBundleHolder* _assetBundleHolder = nullptr;  // optional
};

}  // namespace core
