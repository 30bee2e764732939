/*
 * Queues promoted app ids and loads their infos, raising _onAppInfoLoaded for each result.
 * AddToQueue filters and places an id, then starts the base loop, which passes entries from the
 * front to LoadOperation and returns failed ones through Append.
 */
#include "crosspromo/AppInfosLoader.h"

#include <algorithm>
#include <memory>

#include "engine/Log.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaLoadersFactory.h"
#include "plexa/Utils.h"

namespace plexa {

// Sees waiting entries only: the loop pops an entry before loading it, so that id can be queued
// again meanwhile.
bool AppInfosLoader::Queued(const std::string& bundleId) const {
  return std::any_of(_loadQueue.begin(), _loadQueue.end(),
                     [&](const AppInfoLoadOperation& op) { return op.BundleId() == bundleId; });
}

void AppInfosLoader::AddToQueue(const std::string& bundleId, bool highPriority) {
  if (!bundleId.empty() && !Utils::IsPlainName(bundleId)) {
    // Remote text: it would become part of a URL and of a cache path.
    engine::Log::Warning("PLEXA: promoted app \"" + bundleId + "\" is not a plain name; skipped");
  } else if (!Queued(bundleId)) {
    if (highPriority)
      _loadQueue.emplace_front(bundleId);
    else
      _loadQueue.emplace_back(bundleId);
  }
  // Called even when nothing was added; a loop pausing for retries then starts over.
  LoadStart();
}

void AppInfosLoader::AddToQueue(const std::vector<std::string>* bundleIds) {
  if (!bundleIds || bundleIds->empty()) return;
  for (const std::string& id : *bundleIds) AddToQueue(id, false);
}

void AppInfosLoader::Append(AppInfoLoadOperation operation) {
  if (!Queued(operation.BundleId())) _loadQueue.push_back(std::move(operation));
}

engine::Routine AppInfosLoader::LoadOperation(AppInfoLoadOperation operation, bool& failed) {
  const std::string bundleId = operation.BundleId();
  if (bundleId.empty()) co_return;
  auto platformData = _plexaDataHolder->PlatformData();
  const std::string category =
      Utils::GetCategoryId(platformData ? platformData->CategoriesData : std::nullopt, bundleId);
  // Returning with `failed` unset drops the entry, so an app without a category is not retried.
  if (category.empty()) co_return;
  std::optional<AppInfoData> loaded;
  std::shared_ptr<CrosspromoAppInfoDataRuntimeLoader> loader = _plexaLoadersFactory->CreateCrosspromoAppInfoDataRuntimeLoader(
      _plexaDataHolder->Platform(), [&loaded](std::optional<AppInfoData> info) { loaded = std::move(info); }, category,
      bundleId, [&failed](const std::string&) { failed = true; });
  co_await loader->Load();
  // A load that reports neither data nor an error raises nothing and is not retried.
  if (loaded) _onAppInfoLoaded.Raise(*loaded);
}

}  // namespace plexa
