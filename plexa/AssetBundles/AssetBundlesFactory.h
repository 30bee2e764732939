#pragma once
#include <memory>

namespace di {
class Container;
}

namespace plexa::AssetBundles {

class HdGraphicsAssetBundle;
class VoiceAssetBundle;

/// Makes the bundle kinds through the container, so their members are injected.
class AssetBundlesFactory {
 public:
  void Inject(di::Container& c) { _container = &c; }
  std::unique_ptr<VoiceAssetBundle> CreateVoiceAssetBundle();
  std::unique_ptr<HdGraphicsAssetBundle> CreateHdGraphicsAssetBundle();

 private:
  di::Container* _container = nullptr;
};

}  // namespace plexa::AssetBundles
