#pragma once
#include <memory>
#include <string>

#include "di/Lifecycle.h"
#include "plexa/AssetBundles/HdGraphicsAssetBundle.h"
#include "plexa/AssetBundles/VoiceAssetBundle.h"
#include "core/IAssetBundleHolder.h"

namespace plexa::AssetBundles {

class AssetBundlesFactory;

/// Voices and high-definition atlases from downloaded bundles, for the sound manager and the
/// atlas holder. Installed only by `AssetBundlesInstaller`, which the app does not run.
class AssetBundlesHolder : public core::IAssetBundleHolder, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<core::IAssetBundleHolder, di::IInitializable>;

  void Inject(di::Container& c);
  /// Makes the voice bundle, then the graphics bundle, each listening from then on.
  void Initialize() override;
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) override;
  std::shared_ptr<const kit::SpriteCollection> LoadSpriteAtlas(const std::string& atlasName) override;
  void Log(const std::string&) override {}

 private:
  AssetBundlesFactory* _assetBundlesFactory = nullptr;
  std::unique_ptr<VoiceAssetBundle> _voiceAssetBundle;
  std::unique_ptr<HdGraphicsAssetBundle> _hdGraphicsAssetBundle;
};

}  // namespace plexa::AssetBundles
