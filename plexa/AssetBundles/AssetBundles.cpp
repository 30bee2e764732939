// The two bundle kinds.
#include "core/GraphicPlatformController.h"
#include "core/PlatformsAtlasData.h"
#include "di/Container.h"
#include "plexa/AssetBundles/AbstractAssetBundle.h"
#include "plexa/AssetBundles/AssetBundleCache.h"
#include "plexa/AssetBundles/AssetBundlesLoader.h"
#include "plexa/AssetBundles/Consts.h"
#include "plexa/AssetBundles/HdGraphicsAssetBundle.h"
#include "plexa/AssetBundles/VoiceAssetBundle.h"
#include "core/IAssetBundleHolder.h"
#include "plexa/PlexaDataHolder.h"
#include "ui/ILocalizationController.h"

namespace plexa::AssetBundles {

void AbstractAssetBundle::Inject(di::Container& c) {
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
  _assetBundleHolder = &c.Resolve<core::IAssetBundleHolder>();
  _assetBundlesLoader = &c.Resolve<AssetBundlesLoader>();
}

void AbstractAssetBundle::Init() {
  // The handler is virtual, so this one subscription serves both bundle kinds. Inject has to run
  // before Init, because the data holder is dereferenced here.
  _subscriptions += _plexaDataHolder->OnAssetBundlesDataUpdated().Subscribe([this] { AssetBundlesDataUpdatedHandler(); });
}

void VoiceAssetBundle::Inject(di::Container& c) {
  AbstractAssetBundle::Inject(c);
  _localizationController = &c.Resolve<ui::ILocalizationController>();
}

// Two events lead to LoadBundle: new asset-bundle data, through the base subscription, and a
// change of language.
void VoiceAssetBundle::Init() {
  AbstractAssetBundle::Init();
  // The code the event passes is not used: the controller's current code is.
  _subscriptions += _localizationController->OnLocalizationChange().Subscribe(
      [this](const std::string&) { LoadBundle(_localizationController->CurrentLanguageCode()); });
}

void VoiceAssetBundle::AssetBundlesDataUpdatedHandler() { LoadBundle(_localizationController->CurrentLanguageCode()); }

void VoiceAssetBundle::LoadBundle(const std::string& languageCode) {
  // Unloading also disables the old cache. If the language changes from "en" to "fr" while "en" is
  // still downloading, the late "en" answer reaches a disabled cache and is dropped.
  if (_currentBundleCache) _currentBundleCache->Unload(true);
  // A fresh cache is made even for an unchanged language code, since new data may carry another
  // record for it. It becomes current before its download ends, so clips are null in between.
  _currentBundleCache = std::make_shared<AssetBundleCache>(languageCode, _assetBundleHolder);
  _assetBundlesLoader->LoadVoiceBundle(_currentBundleCache);
}

std::shared_ptr<engine::AudioClip> VoiceAssetBundle::LoadAudioClip(const std::string& path) const {
  return _currentBundleCache ? _currentBundleCache->LoadAsset<engine::AudioClip>(path) : nullptr;
}

void HdGraphicsAssetBundle::Inject(di::Container& c) {
  AbstractAssetBundle::Inject(c);
  _graphicPlatformController = &c.Resolve<core::GraphicPlatformController>();
}

void HdGraphicsAssetBundle::AssetBundlesDataUpdatedHandler() {
  // On other graphic platforms nothing is created or requested; a cache left from an earlier call
  // stays current.
  if (_graphicPlatformController->CurrentGraphicPlatform() != core::GraphicPlatform::x2) return;
  // The previous cache is replaced, not unloaded.
  _currentBundleCache = std::make_shared<AssetBundleCache>(Consts::HdGraphicsAssetBundleName, _assetBundleHolder);
  // The data event is only the trigger: the record requested comes from the table the loader read
  // in its Initialize.
  _assetBundlesLoader->LoadHdGraphicsBundle(_currentBundleCache);
}

std::shared_ptr<const kit::SpriteCollection> HdGraphicsAssetBundle::LoadSpriteAtlas(const std::string& atlasName) const {
  if (!_currentBundleCache) return nullptr;
  // For the atlas name "Menu" the path is Assets/AssetBundles/Content/GraphicPlatforms/Menu.asset.
  // The leading std::string is needed because two char pointers cannot be added.
  auto data = _currentBundleCache->LoadAsset<core::PlatformsAtlasData>(
      std::string("Assets/") + Consts::AssetBundlesFolderName + "/" + Consts::ContentFolderName + "/" +
      Consts::GraphicPlatformsFolderName + "/" + atlasName + ".asset");
  return data ? data->SpriteAtlas() : nullptr;
}

}  // namespace plexa::AssetBundles
