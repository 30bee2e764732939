/*
 * Builds every loader in the same two steps: construct it from the caller's arguments, then have
 * the container inject it before it is returned. The public methods only choose the loader type
 * and the order of its constructor arguments. Nothing is started or remembered here, so the
 * returned pointer is the caller's to keep.
 */
#include "plexa/PlexaLoadersFactory.h"

#include "di/Container.h"

namespace plexa {

// The body exists only in this source file, so each loader type has to be instantiated here; a use
// from another source file would not link. Forwarding lets a callback moved in by the caller reach
// the constructor as a move.
template <class L, class... Args>
std::shared_ptr<L> PlexaLoadersFactory::Create(Args&&... args) {
  // Injection works on a finished object, so a loader's constructor runs before its dependencies
  // are set and cannot use them.
  auto loader = std::make_shared<L>(std::forward<Args>(args)...);
  // Needs Inject to have been called on the factory first, as the container pointer starts null.
  _container->InjectWith(*loader);
  return loader;
}

// The one loader made from the platform alone; the others also take at least a category id.
std::shared_ptr<PlatformDataRuntimeLoader> PlexaLoadersFactory::CreatePlatformDataRuntimeLoader(
    Platform platform, PlatformDataRuntimeLoader::Callback callback) {
  return Create<PlatformDataRuntimeLoader>(platform, std::move(callback));
}

std::shared_ptr<AppInfoRuntimeLoader> PlexaLoadersFactory::CreateAppInfoRuntimeLoader(
    Platform platform, AppInfoRuntimeLoader::Callback callback, const std::string& categoryId,
    const std::string& bundleId) {
  // Both ids are strings, so swapping them would still compile: the category goes before the
  // bundle here and in the other methods that take both.
  return Create<AppInfoRuntimeLoader>(platform, std::move(callback), categoryId, bundleId);
}

std::shared_ptr<MonetizationDataRuntimeLoader> PlexaLoadersFactory::CreateMonetizationDataRuntimeLoader(
    Platform platform, MonetizationDataRuntimeLoader::Callback callback, const std::string& categoryId,
    const std::string& bundleId) {
  return Create<MonetizationDataRuntimeLoader>(platform, std::move(callback), categoryId, bundleId);
}

std::shared_ptr<MediationDataRuntimeLoader> PlexaLoadersFactory::CreateMediationDataRuntimeLoader(
    Platform platform, MediationDataRuntimeLoader::Callback callback, const std::string& categoryId,
    const std::string& bundleId) {
  return Create<MediationDataRuntimeLoader>(platform, std::move(callback), categoryId, bundleId);
}

std::shared_ptr<AssetBundlesDataRuntimeLoader> PlexaLoadersFactory::CreateAssetBundlesDataRuntimeLoader(
    Platform platform, AssetBundlesDataRuntimeLoader::Callback callback, const std::string& categoryId,
    const std::string& bundleId) {
  return Create<AssetBundlesDataRuntimeLoader>(platform, std::move(callback), categoryId, bundleId);
}

std::shared_ptr<BackFillDataRuntimeLoader> PlexaLoadersFactory::CreateBackFillDataRuntimeLoader(
    Platform platform, BackFillDataRuntimeLoader::Callback callback, const std::string& categoryId) {
  // Takes a category but no bundle id, as do the featured and icon loaders below.
  return Create<BackFillDataRuntimeLoader>(platform, std::move(callback), categoryId);
}

std::shared_ptr<FeaturedDataRuntimeLoader> PlexaLoadersFactory::CreateFeaturedDataRuntimeLoader(
    Platform platform, FeaturedDataRuntimeLoader::Callback callback, const std::string& categoryId) {
  return Create<FeaturedDataRuntimeLoader>(platform, std::move(callback), categoryId);
}

std::shared_ptr<IconDataRuntimeLoader> PlexaLoadersFactory::CreateIconDataRuntimeLoader(
    Platform platform, IconDataRuntimeLoader::Callback callback, const std::string& categoryId) {
  return Create<IconDataRuntimeLoader>(platform, std::move(callback), categoryId);
}

std::shared_ptr<CrosspromoAppInfoDataRuntimeLoader> PlexaLoadersFactory::CreateCrosspromoAppInfoDataRuntimeLoader(
    Platform platform, CrosspromoAppInfoDataRuntimeLoader::Callback successLoadCallback, const std::string& categoryId,
    const std::string& bundleId, CrosspromoAppInfoDataRuntimeLoader::FailedCallback failedCallback) {
  // The failure callback goes last, after the ids, although the success callback stands before
  // them.
  return Create<CrosspromoAppInfoDataRuntimeLoader>(platform, std::move(successLoadCallback), categoryId, bundleId,
                                                    std::move(failedCallback));
}

}  // namespace plexa
