/*
 * Offers one create method per loader type, so callers name what they want and never deal with the
 * container themselves. Inject has to come first; after that each call makes a separate loader,
 * and the factory's only state is the container pointer. The parameters show how narrow a load is:
 * platform only, platform and category, or platform, category and bundle.
 */
#pragma once
#include <memory>
#include <string>

#include "plexa/AppInfoRuntimeLoader.h"
#include "plexa/AssetBundlesDataRuntimeLoader.h"
#include "plexa/BackFillDataRuntimeLoader.h"
#include "plexa/CrosspromoAppInfoDataRuntimeLoader.h"
#include "plexa/FeaturedDataRuntimeLoader.h"
#include "plexa/IconDataRuntimeLoader.h"
#include "plexa/MediationDataRuntimeLoader.h"
#include "plexa/MonetizationDataRuntimeLoader.h"
#include "plexa/PlatformDataRuntimeLoader.h"

namespace di {
// A forward declaration is enough, because this header only stores the container's address; the
// source file includes the full type to call it.
class Container;
}

namespace plexa {

/// Makes the runtime loaders, injected by the container (which gives them the web loader).
/// Each loader serves one load; the caller awaits its `Load()` routine or starts it on an object
/// of its own.
class PlexaLoadersFactory {
 public:
  // Keeps the address without owning the container, which must therefore outlive the last create
  // call. A second call replaces it for loaders made later and leaves earlier ones as they are.
  void Inject(di::Container& c) { _container = &c; }

  // The callback is taken by value in all these methods, so a caller can move one in and it is
  // moved on into the loader.
  std::shared_ptr<PlatformDataRuntimeLoader> CreatePlatformDataRuntimeLoader(
      Platform platform, PlatformDataRuntimeLoader::Callback callback);
  std::shared_ptr<AppInfoRuntimeLoader> CreateAppInfoRuntimeLoader(Platform platform,
                                                                   AppInfoRuntimeLoader::Callback callback,
                                                                   const std::string& categoryId,
                                                                   const std::string& bundleId);
  std::shared_ptr<MonetizationDataRuntimeLoader> CreateMonetizationDataRuntimeLoader(
      Platform platform, MonetizationDataRuntimeLoader::Callback callback, const std::string& categoryId,
      const std::string& bundleId);
  std::shared_ptr<MediationDataRuntimeLoader> CreateMediationDataRuntimeLoader(
      Platform platform, MediationDataRuntimeLoader::Callback callback, const std::string& categoryId,
      const std::string& bundleId);
  std::shared_ptr<AssetBundlesDataRuntimeLoader> CreateAssetBundlesDataRuntimeLoader(
      Platform platform, AssetBundlesDataRuntimeLoader::Callback callback, const std::string& categoryId,
      const std::string& bundleId);
  // This and the next two are made per category; there is no bundle id to pass.
  std::shared_ptr<BackFillDataRuntimeLoader> CreateBackFillDataRuntimeLoader(Platform platform,
                                                                             BackFillDataRuntimeLoader::Callback callback,
                                                                             const std::string& categoryId);
  std::shared_ptr<FeaturedDataRuntimeLoader> CreateFeaturedDataRuntimeLoader(Platform platform,
                                                                             FeaturedDataRuntimeLoader::Callback callback,
                                                                             const std::string& categoryId);
  std::shared_ptr<IconDataRuntimeLoader> CreateIconDataRuntimeLoader(Platform platform,
                                                                     IconDataRuntimeLoader::Callback callback,
                                                                     const std::string& categoryId);
  // The only method with a second callback, given to the loader for the failed case.
  std::shared_ptr<CrosspromoAppInfoDataRuntimeLoader> CreateCrosspromoAppInfoDataRuntimeLoader(
      Platform platform, CrosspromoAppInfoDataRuntimeLoader::Callback successLoadCallback, const std::string& categoryId,
      const std::string& bundleId, CrosspromoAppInfoDataRuntimeLoader::FailedCallback failedCallback);

 private:
  // Shared by all the methods above. It is declared without a body, so code that only includes
  // this header cannot instantiate it for a new loader type; add a public method and define it in
  // the source file instead.
  template <class L, class... Args>
  std::shared_ptr<L> Create(Args&&... args);

  // Not owned, and null until Inject runs; Create dereferences it without a test.
  di::Container* _container = nullptr;
};

}  // namespace plexa
