#pragma once
#include <memory>
#include <string>

#include "kit/SpriteCollection.h"
#include "plexa/AssetBundles/AbstractAssetBundle.h"

namespace core {
class GraphicPlatformController;
}

namespace plexa::AssetBundles {

/// The high-definition atlases, downloaded only on the double-resolution graphic platform.
class HdGraphicsAssetBundle : public AbstractAssetBundle {
 public:
  void Inject(di::Container& c) override;
  void AssetBundlesDataUpdatedHandler() override;
  /// The atlas of the atlas-holder asset `atlasName` + ".asset"; null without a bundle or asset.
  std::shared_ptr<const kit::SpriteCollection> LoadSpriteAtlas(const std::string& atlasName) const;

 private:
  core::GraphicPlatformController* _graphicPlatformController = nullptr;
};

}  // namespace plexa::AssetBundles
