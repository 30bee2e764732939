/*
 * Turns an app's data into a queue of downloads and saves the results that MediaCheck accepts.
 * AddToQueue works out a URL and a cache path for each medium, Append drops repeats, and LoadStart
 * sets the queue going. LoadOperation then fetches, checks and writes one medium, raises the
 * loaded event with its path and reports failure through a flag. It also remembers the URL by save
 * path, which is what lets Reload fetch the same medium again.
 */
#include "crosspromo/ResourcesLoader.h"

#include <algorithm>
#include <exception>
#include <span>

#include "di/Container.h"
#include "core/FileManager.h"
#include "engine/Log.h"
#include "plexa/LoadPaths.h"
#include "plexa/PlexaWebLoader.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/MediaCheck.h"

namespace plexa {

void ResourcesLoader::Inject(di::Container& c) {
  AbstractLoader::Inject(c);
  _crosspromoController = c.TryResolve<CrosspromoController>();
}

void ResourcesLoader::AddToQueue(const AppInfoData* info, const std::string& languageCode) {
  if (!info || !_crosspromoController) return;
  const AppLocalization* loc = info->AppLocalizationData ? info->AppLocalizationData->GetLocalization(languageCode) : nullptr;
  // Without a localization nothing is queued for the app, not even its icons.
  if (!loc) return;
  const std::string bundleId = info->CommonInfo ? info->CommonInfo->BundleId.value_or("") : "";
  // Taken from the entry found rather than from the requested language, so the cache path follows
  // the entry in use.
  const std::string code = loc->LanguageCode.value_or("");
  // Remote text: both become segments of the paths the downloaded bytes are written to.
  if (!Utils::IsPlainName(bundleId) || (!code.empty() && !Utils::IsPlainName(code))) {
    engine::Log::Warning("PLEXA: media of app \"" + bundleId + "\" in \"" + code + "\" not loaded: not a plain name");
    return;
  }
  CrosspromoController& cc = *_crosspromoController;
  // Only the banner kind that the localization names is queued; an unknown kind queues no banner,
  // while the other media still go in.
  if (loc->BannerType == CrosspromoAdContentType::Image)
    Append(cc.Banner().GetUrl(*info, CrosspromoAdContentType::Image),
           LoadPaths::GetCrosspromoImageCachePath(bundleId, AdType::Banner, code));
  else if (loc->BannerType == CrosspromoAdContentType::Video)
    Append(cc.Banner().GetUrl(*info, CrosspromoAdContentType::Video),
           LoadPaths::GetCrosspromoVideoCachePath(bundleId, AdType::Banner, code));
  Append(cc.Interstitial().GetUrl(*info, CrosspromoAdContentType::Image),
         LoadPaths::GetCrosspromoImageCachePath(bundleId, AdType::Interstitial, code));
  Append(cc.Rewarded().GetUrl(*info, CrosspromoAdContentType::Video),
         LoadPaths::GetCrosspromoVideoCachePath(bundleId, AdType::Rewarded, code));
  const std::string bigIcon = cc.Icon().GetUrl(*info, CrosspromoIconType::Big);
  const std::string smallIcon = cc.Icon().GetUrl(*info, CrosspromoIconType::Small);
  if (bigIcon.empty() || smallIcon.empty())
    engine::Log::Warning("PLEXA: icons of app \"" + bundleId + "\" not loaded: the app is in no category");
  // An icon without a URL is left out because LoadOperation would report it as failed at every
  // try.
  if (!bigIcon.empty()) Append(bigIcon, LoadPaths::GetCrosspromoIconCachePath(bundleId, CrosspromoIconType::Big));
  if (!smallIcon.empty()) Append(smallIcon, LoadPaths::GetCrosspromoIconCachePath(bundleId, CrosspromoIconType::Small));
  LoadStart();
}

void ResourcesLoader::AddToQueue(ResourceLoadOperation operation) {
  Append(std::move(operation));
  LoadStart();
}

void ResourcesLoader::Reload(const std::string& savePath) {
  // Only a path that LoadOperation has already tried has a URL here; another path is ignored.
  if (auto it = _downloadUrls.find(savePath); it != _downloadUrls.end()) AddToQueue(ResourceLoadOperation(it->second, savePath));
}

void ResourcesLoader::Append(ResourceLoadOperation operation) { Append(operation.Url(), operation.SavePath()); }

void ResourcesLoader::Append(std::string url, std::string savePath) {
  // Repeats are found by URL alone, so a second operation with the same URL is dropped even if its
  // save path differs.
  if (std::any_of(_loadQueue.begin(), _loadQueue.end(), [&](const ResourceLoadOperation& op) { return op.Url() == url; }))
    return;
  _loadQueue.emplace_back(std::move(url), std::move(savePath));
}

// The remembered URLs stay, so Reload still works for media tried before the reset.
void ResourcesLoader::ResetQueue(const std::vector<const AppInfoData*>&, const std::string&) { _loadQueue.clear(); }

// The operation is taken by value so that it lives as long as the coroutine; the flag is a
// reference, so its owner has to outlive the run.
engine::Routine ResourcesLoader::LoadOperation(ResourceLoadOperation op, bool& failed) {
  // Offline, an immediate retry would send a request chain every frame: a failed medium
  // rejoins the queue after a pause, and the others go on meanwhile.
  failed = true;
  PlexaWebLoader* web = WebLoader();
  if (op.Url().empty() || !web) co_return;
  // Stored before the fetch, so a medium whose download fails can still be asked for through
  // Reload.
  _downloadUrls[op.SavePath()] = op.Url();
  PlexaWebLoader::Result result;
  co_await web->Fetch(op.Url(), result);
  if (!result.ok) co_return;
  const std::string& body = result.request.text;
  // A view into the result's text, not a copy, so the result has to stay alive until the bytes are
  // saved.
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(body.data()), body.size());
  // The old copy stays until a sound one replaces it: the views show what is cached.
  if (const std::string problem = MediaCheck::Problem(op.SavePath(), bytes); !problem.empty()) {
    engine::Log::Warning("PLEXA: medium " + op.SavePath() + " not saved: " + problem);
    co_return;
  }
  // A failed write is caught here and counts as a failed medium instead of leaving the coroutine
  // as an exception.
  try {
    core::FileManager::SaveBytes(op.SavePath(), bytes);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("PLEXA: medium not written: ") + e.what());
    co_return;
  }
  // Cleared only after the write, so every earlier exit reports failure, and listeners to the
  // event find the new file in place.
  failed = false;
  _onResourceLoaded.Raise(op.SavePath());
}

}  // namespace plexa
