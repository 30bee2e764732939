/*
 * Wires the asset-bundle service together and forwards lookups to it. Install binds the factory,
 * the holder and the loader; Initialize then has the factory make each bundle kind and starts it.
 * Lookups go to the matching kind, which answers from its current cache.
 */
#include "plexa/AssetBundles/AssetBundlesHolder.h"

#include "di/Container.h"
#include "plexa/AssetBundles/AssetBundlesFactory.h"
#include "plexa/AssetBundles/AssetBundlesInstaller.h"
#include "plexa/AssetBundles/AssetBundlesLoader.h"

namespace plexa::AssetBundles {

std::unique_ptr<VoiceAssetBundle> AssetBundlesFactory::CreateVoiceAssetBundle() {
  return _container->Instantiate<VoiceAssetBundle>();
}

std::unique_ptr<HdGraphicsAssetBundle> AssetBundlesFactory::CreateHdGraphicsAssetBundle() {
  return _container->Instantiate<HdGraphicsAssetBundle>();
}

void AssetBundlesHolder::Inject(di::Container& c) { _assetBundlesFactory = &c.Resolve<AssetBundlesFactory>(); }

void AssetBundlesHolder::Initialize() {
  _voiceAssetBundle = _assetBundlesFactory->CreateVoiceAssetBundle();
  // Init dereferences pointers that injection fills, so the bundle has to come from the container
  // first.
  _voiceAssetBundle->Init();
  _hdGraphicsAssetBundle = _assetBundlesFactory->CreateHdGraphicsAssetBundle();
  _hdGraphicsAssetBundle->Init();
}

std::shared_ptr<engine::AudioClip> AssetBundlesHolder::LoadAudioClip(const std::string& path) {
  // Before Initialize has run there is no voice bundle, and the caller gets null.
  return _voiceAssetBundle ? _voiceAssetBundle->LoadAudioClip(path) : nullptr;
}

std::shared_ptr<const kit::SpriteCollection> AssetBundlesHolder::LoadSpriteAtlas(const std::string& atlasName) {
  return _hdGraphicsAssetBundle ? _hdGraphicsAssetBundle->LoadSpriteAtlas(atlasName) : nullptr;
}

void AssetBundlesInstaller::Install(di::Container& c) {
  c.Bind<AssetBundlesFactory>().AsSingle();
  // The interface binding is needed too: the bundle kinds resolve core::IAssetBundleHolder, which
  // they hand to their caches for logging.
  c.BindInterfacesAndSelfTo<AssetBundlesHolder>().AsSingle();
  c.BindInterfacesAndSelfTo<AssetBundlesLoader>().AsSingle();
}

}  // namespace plexa::AssetBundles
