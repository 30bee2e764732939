/*
 * Wraps the base loader for one promoted app and lets it run only when both identifiers can stand
 * in a path. The category and bundle are fixed at construction and feed the URL, while the cache
 * path needs the bundle alone.
 */
#include "plexa/CrosspromoAppInfoDataRuntimeLoader.h"

#include "plexa/LoadPaths.h"
#include "plexa/Utils.h"

namespace plexa {

CrosspromoAppInfoDataRuntimeLoader::CrosspromoAppInfoDataRuntimeLoader(Platform platform, Callback successLoadCallback,
                                                                       std::string categoryId, std::string bundleId,
                                                                       FailedCallback failedCallback)
    : AbstractRuntimeLoader<AppInfoData>(platform, std::move(successLoadCallback)),
      _categoryId(std::move(categoryId)),
      _bundleId(std::move(bundleId)),
      _failedCallback(std::move(failedCallback)) {}

bool CrosspromoAppInfoDataRuntimeLoader::Valid() const {
  return Utils::IsPlainName(_categoryId) && Utils::IsPlainName(_bundleId);
}

std::string CrosspromoAppInfoDataRuntimeLoader::_url() const {
  return LoadPaths::AppInfoLoadPath().GetUrl(_platform, _categoryId, _bundleId);
}

// The category is not checked here because it is not part of the path, so two categories with the
// same bundle share one cache file.
std::string CrosspromoAppInfoDataRuntimeLoader::_cachePath() const {
  return Utils::IsPlainName(_bundleId) ? LoadPaths::GetCrosspromoAppInfoCachePath(_bundleId) : std::string();
}

engine::Routine CrosspromoAppInfoDataRuntimeLoader::Load() {
  if (Valid()) {
    co_await AbstractRuntimeLoader<AppInfoData>::Load();
    co_return;
  }
  engine::Log::Warning("PLEXA: app \"" + _bundleId + "\" of category \"" + _categoryId +
                       "\" is not a plain name; not requested");
  // The base `Load` was not started on this branch, so the load has to be ended here.
  LoadingBreak();
}

// Stands in for the built-in copy: reports the identifier, then returns none. The test is needed
// because calling an empty `std::function` throws.
std::optional<AppInfoData> CrosspromoAppInfoDataRuntimeLoader::LoadPrecachedData() {
  if (_failedCallback) _failedCallback(_bundleId);
  return std::nullopt;
}

}  // namespace plexa
