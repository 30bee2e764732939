#include "crosspromo/AppInfosLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaLoadersFactory.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "tween/Tween.h"

namespace plexa {

void AppInfosLoader::AddToQueue(const std::string& bundleId, bool highPriority) {
  if (!bundleId.empty() && !Utils::IsPlainName(bundleId)) {
    // Remote text: it would become part of a URL and of a cache path.
    engine::Log::Warning("PLEXA: promoted app \"" + bundleId + "\" is not a plain name; skipped");
  } else if (std::none_of(_loadQueue.begin(), _loadQueue.end(),
                          [&](const AppInfoLoadOperation& op) { return op.BundleId() == bundleId; })) {
    if (highPriority)
      _loadQueue.emplace_front(bundleId);
    else
      _loadQueue.emplace_back(bundleId);
  }
  LoadStart();
}

void AppInfosLoader::AddToQueue(const std::vector<std::string>* bundleIds) {
  if (!bundleIds || bundleIds->empty()) return;
  for (const std::string& id : *bundleIds) AddToQueue(id, false);
}

void AppInfosLoader::LoadNextOperation() {
  std::optional<AppInfoLoadOperation> op = GetNextLoadOperation();
  if (!op || op->BundleId().empty()) {
    LoadNext();
    return;
  }
  const std::string bundleId = op->BundleId();
  auto platformData = _plexaDataHolder->PlatformData();
  const std::string category =
      Utils::GetCategoryId(platformData ? platformData->CategoriesData : std::nullopt, bundleId);
  if (category.empty()) {
    LoadNext();
    return;
  }
  auto loader = _plexaLoadersFactory->CreateCrosspromoAppInfoDataRuntimeLoader(
      _plexaDataHolder->Platform(),
      [this](std::optional<AppInfoData> info) {
        if (info) _onAppInfoLoaded.Raise(*info);
        LoadNext();
      },
      category, bundleId,
      [this](const std::string& failed) {
        tween::Sequence::Create().AppendInterval(RetryDelay).AppendCallback([this, failed] { AddToQueue(failed, false); });
      });
  _crosspromoLoadManager->StartRoutine(loader->Load());
}

}  // namespace plexa
