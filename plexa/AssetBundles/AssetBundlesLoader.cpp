/*
 * Turns an empty bundle cache into a web request when a usable record exists for it. Voice records
 * are looked up in the data holder on each call, while the graphics record is read once in
 * Initialize, so that has to run before a graphics bundle can be requested. Both paths end in
 * Request, which passes the outcome to the cache. When no request is made the cache is not told
 * and stays empty.
 */
#include "plexa/AssetBundles/AssetBundlesLoader.h"

#include <nlohmann/json.hpp>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "plexa/AssetBundles/AssetBundleCache.h"
#include "plexa/AssetBundles/AssetBundlesUtils.h"
#include "plexa/AssetBundles/Consts.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaJson.h"
#include "plexa/PlexaWebLoader.h"

namespace plexa::AssetBundles {
namespace {

// These names are the keys of the built-in graphics table, so a changed spelling here would make
// Initialize miss that platform's list.
const char* RuntimePlatformName(engine::RuntimePlatform p) {
  switch (p) {
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case engine::RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case engine::RuntimePlatform::OSXEditor: return "OSXEditor";
    case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    case engine::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
  }
  return "";
}

}  // namespace

void AssetBundlesLoader::Inject(di::Container& c) {
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
  _plexaWebLoader = &c.Resolve<PlexaWebLoader>();
}

void AssetBundlesLoader::Initialize() {
  std::optional<std::string> text = engine::Resources::LoadText(Consts::HdGraphicsAssetBundlesDictionaryName);
  if (!text) return;
  // With exceptions off, malformed text gives a discarded value, which is not an object, so the
  // check below ends the method.
  nlohmann::json table = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  const char* platform = RuntimePlatformName(engine::Application::platform());
  // The order of the checks matters: the key lookup needs an object, and back() needs an array
  // with at least one element.
  if (!table.is_object() || !table.contains(platform) || !table[platform].is_array() || table[platform].empty()) return;
  // Only the last record counts: from a list with versions 1, 2 and 3 in that order, version 3 is
  // kept. It is dumped to text again because Read parses text.
  _currentHdGraphicsAssetBundleData = PlexaJson::Read<AssetBundleData>(table[platform].back().dump());
  if (!_currentHdGraphicsAssetBundleData)
    engine::Log::Error(std::string("The graphics bundle table's last record for ") + platform + " does not read");
}

void AssetBundlesLoader::LoadVoiceBundle(const std::shared_ptr<AssetBundleCache>& cache) {
  auto data = _plexaDataHolder->AssetBundlesData();
  if (_plexaDataHolder->CategoryId().empty() || !data || !data->VoicesBundles) return;
  for (const AssetBundleData& record : *data->VoicesBundles) {
    // An empty optional never equals a string, so past this line the record has a name.
    if (record.Name != cache->Name()) continue;
    if (!AssetBundlesUtils::IsUsable(record)) {
      engine::Log::Warning("PLEXA: voice bundle record \"" + cache->Name() + "\" has no valid hash; skipped");
      // The search goes on, as a later record of the same name may be usable; the first usable one
      // is requested and ends the loop.
      continue;
    }
    Request(AssetBundlesUtils::GetVoiceBundleUrl(_plexaDataHolder->Platform(), _plexaDataHolder->CategoryId(), *record.Name),
            cache, record);
    return;
  }
}

void AssetBundlesLoader::LoadHdGraphicsBundle(const std::shared_ptr<AssetBundleCache>& cache) {
  if (_plexaDataHolder->CategoryId().empty() || !_currentHdGraphicsAssetBundleData) return;
  const AssetBundleData& record = *_currentHdGraphicsAssetBundleData;
  if (!AssetBundlesUtils::IsUsable(record)) {
    engine::Log::Warning("PLEXA: the graphics bundle record has no valid name and hash; skipped");
    return;
  }
  Request(AssetBundlesUtils::GetHdGraphicsBundleUrl(_plexaDataHolder->Platform(), _plexaDataHolder->CategoryId(),
                                                    *record.Name, record.Version),
          cache, record);
}

void AssetBundlesLoader::Request(const std::string& url, const std::shared_ptr<AssetBundleCache>& cache,
                                 const AssetBundleData& record) {
  // Both callbacks hold the cache by shared pointer, so it still exists when the answer comes,
  // even if its bundle kind has replaced it by then.
  _plexaWebLoader->LoadAssetBundle(
      url, [cache](const PlexaWebLoader::Request& r) { cache->SuccessLoadCallback(r); },
      [cache] { cache->FailLoadCallback(); }, record);
}

}  // namespace plexa::AssetBundles
