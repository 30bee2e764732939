/*
 * Feeds two queues and vouches for the files they bring in. Data events and language changes send
 * bundle ids to the app info queue; each information that arrives is stored and passed to the
 * resource queue; each finished resource gets its stamp recorded. IsResourceLoaded and LoadSprite
 * then look at the cached file itself, and a copy that fails is deleted and requested again. The
 * maps of stamps and decoded pictures save repeated checks and decoding.
 */
#include "crosspromo/CrosspromoLoadManager.h"

#include <exception>
#include <functional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/FileManager.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "plexa/PlexaDataHolder.h"
#include "crosspromo/AppInfosLoader.h"
#include "crosspromo/CrosspromoLoadersFactory.h"
#include "crosspromo/MediaCheck.h"
#include "crosspromo/ResourcesLoader.h"
#include "ui/ILocalizationController.h"

namespace plexa {

CrosspromoLoadManager::CrosspromoLoadManager() = default;
CrosspromoLoadManager::~CrosspromoLoadManager() = default;

void CrosspromoLoadManager::Inject(di::Container& c) {
  _crosspromoLoadersFactory = &c.Resolve<CrosspromoLoadersFactory>();
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
  _localizationController = &c.Resolve<ui::ILocalizationController>();
}

void CrosspromoLoadManager::Initialize() {
  // Both loaders must exist before the subscriptions, since they are subscribed to here and the
  // handlers use them unchecked.
  _appInfosLoader = _crosspromoLoadersFactory->CreateAppInfosLoader();
  _resourcesLoader = _crosspromoLoadersFactory->CreateResourcesLoader();
  _subscriptions += _localizationController->OnLocalizationChange().Subscribe(
      [this](const std::string& code) { LanguageHandler(code); });
  _subscriptions += _appInfosLoader->OnAppInfoLoaded().Subscribe([this](const AppInfoData& i) { AppInfoLoadedHandler(i); });
  _subscriptions += _resourcesLoader->OnResourceLoaded().Subscribe([this](const std::string& p) { ResourceLoadedHandler(p); });
  _subscriptions += _plexaDataHolder->OnCrosspromoBackFillDataUpdated().Subscribe([this] { BackFillHandler(); });
  _subscriptions += _plexaDataHolder->OnCrosspromoFeaturedDataUpdated().Subscribe([this] { FeaturedHandler(); });
  _subscriptions += _plexaDataHolder->OnCrosspromoIconDataUpdated().Subscribe([this] { IconHandler(); });
}

void CrosspromoLoadManager::Dispose() { _subscriptions.Clear(); }

void CrosspromoLoadManager::BackFillHandler() {
  const CrosspromoData* data = _plexaDataHolder->CrosspromoData();
  // Without data, or without an entry for the current language, the queue is left as it is.
  if (!data || !data->BackFillData) return;
  const BackFillLocalizationData* entry = data->BackFillData->GetLocalization(_localizationController->CurrentRawLanguageCode());
  if (!entry) return;
  // Queued separately and first, so a missing OtherApps list does not hold back the main app.
  _appInfosLoader->AddToQueue(entry->MainApp.value_or(""), true);
  if (!entry->OtherApps) return;
  // Only the apps ahead of this app's own entry are ever offered.
  std::vector<std::string> others;
  // With the list A, B, this app, C, only A and B are queued. If this app is not in the list, the
  // loop runs to the end and every id is queued.
  for (const std::string& id : *entry->OtherApps) {
    if (id == engine::Application::identifier()) break;
    others.push_back(id);
  }
  _appInfosLoader->AddToQueue(&others);
}

void CrosspromoLoadManager::FeaturedHandler() {
  const CrosspromoData* data = _plexaDataHolder->CrosspromoData();
  if (!data || !data->FeaturedData) return;
  if (const auto* entry = data->FeaturedData->GetLocalization(_localizationController->CurrentRawLanguageCode()))
    _appInfosLoader->AddToQueue(entry->BundleId.value_or(""), true);
}

void CrosspromoLoadManager::IconHandler() {
  const CrosspromoData* data = _plexaDataHolder->CrosspromoData();
  if (!data || !data->IconData) return;
  if (const auto* entry = data->IconData->GetLocalization(_localizationController->CurrentRawLanguageCode()))
    _appInfosLoader->AddToQueue(entry->BundleId.value_or(""), true);
}

void CrosspromoLoadManager::LanguageHandler(const std::string& code) {
  // The reset has to come before the three handlers, or it would undo what they have just queued.
  _appInfosLoader->ResetQueue();
  BackFillHandler();
  FeaturedHandler();
  IconHandler();
  // Hands the information already kept to the resource queue again with the new language code. The
  // pointers lead into _appsInfoData, whose entries are not erased here and do not move when
  // others are inserted.
  std::vector<const AppInfoData*> infos;
  for (auto& [id, info] : _appsInfoData) infos.push_back(&info);
  _resourcesLoader->ResetQueue(infos, code);
}

void CrosspromoLoadManager::AppInfoLoadedHandler(const AppInfoData& info) {
  // Information without a bundle id is stored under the empty key, so a later one of that kind
  // replaces it.
  const std::string id = info.CommonInfo ? info.CommonInfo->BundleId.value_or("") : "";
  // A repeated id is assigned into its existing entry, so pointers given out earlier, also by
  // GetAppInfo, stay valid and see the new content.
  auto [it, inserted] = _appsInfoData.insert_or_assign(id, info);
  _resourcesLoader->AddToQueue(&it->second, _localizationController->CurrentRawLanguageCode());
}

void CrosspromoLoadManager::ResourceLoadedHandler(const std::string& path) {
  // The file was just written anew, so a picture decoded from the former bytes has to go.
  _pictures.erase(path);
  // Recording the stamp lets IsResourceLoaded answer without reading the file. If no stamp can be
  // taken, the old one is removed so that it cannot vouch for this path.
  if (const std::optional<FileStamp> stamp = StampOf(path))
    _checkedFiles[path] = *stamp;
  else
    _checkedFiles.erase(path);
}

const AppInfoData* CrosspromoLoadManager::GetAppInfo(const std::string& bundleId) const {
  auto it = _appsInfoData.find(bundleId);
  return it == _appsInfoData.end() ? nullptr : &it->second;
}

// Size and write time stand for one version of the file. The result is empty when there is no
// cache path, no regular file, or a file system error; the error_code overloads report such errors
// without throwing.
std::optional<CrosspromoLoadManager::FileStamp> CrosspromoLoadManager::StampOf(const std::string& path) {
  const std::optional<std::filesystem::path> file = core::FileManager::CacheFilePath(path);
  if (!file) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(*file, ec);
  if (ec) return std::nullopt;
  stamp.time = std::filesystem::last_write_time(*file, ec);
  if (ec) return std::nullopt;
  return stamp;
}

bool CrosspromoLoadManager::IsResourceLoaded(const std::string& path) {
  const std::optional<FileStamp> stamp = StampOf(path);
  if (!stamp) {
    _checkedFiles.erase(path);
    return false;
  }
  // Same size and time as at the last check, so the costly read of the whole file is skipped.
  if (auto it = _checkedFiles.find(path); it != _checkedFiles.end() && it->second == *stamp) return true;
  // A copy from an earlier run, or one changed behind the game's back.
  std::string problem;
  try {
    problem = MediaCheck::Problem(path, core::FileManager::LoadBytes(path));
  } catch (const std::exception& e) {
    engine::Log::Warning("PLEXA: cached medium " + path + " not read: " + e.what());
    // A failed read says nothing about the content, so the file is kept and the next call tries
    // again.
    return false;
  }
  if (!problem.empty()) {
    Drop(path, problem);
    return false;
  }
  // This is the stamp taken before the read. If the file changed in between, the next call sees a
  // different stamp and checks again, whereas a stamp taken now could vouch for bytes that were
  // not checked.
  _checkedFiles[path] = *stamp;
  return true;
}

// Forgets the path in both maps before deleting, so even when the delete fails no stamp or picture
// remains. That failure is logged and the reload is requested all the same.
void CrosspromoLoadManager::Drop(const std::string& path, const std::string& reason) {
  engine::Log::Warning("PLEXA: cached medium " + path + " dropped: " + reason);
  _checkedFiles.erase(path);
  _pictures.erase(path);
  try {
    core::FileManager::DeleteFile(path);
  } catch (const std::exception& e) {
    engine::Log::Warning("PLEXA: cached medium " + path + " not deleted: " + e.what());
  }
  // The loader is null until Initialize has run.
  if (_resourcesLoader) _resourcesLoader->Reload(path);
}

std::shared_ptr<const engine::Sprite> CrosspromoLoadManager::LoadSprite(const std::string& path) {
  std::vector<uint8_t> bytes;
  try {
    bytes = core::FileManager::LoadBytes(path);
  } catch (const std::exception& e) {
    engine::Log::Warning("PLEXA: cached medium " + path + " not read: " + e.what());
    // As in IsResourceLoaded, a failed read does not drop the file, and a picture kept from before
    // stays for a later read that succeeds.
    return nullptr;
  }
  // The file is read at every show: a copy spoilt on the device keeps its size and time.
  const size_t hash = std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (auto it = _pictures.find(path); it != _pictures.end() && it->second.size == bytes.size() && it->second.hash == hash)
    return it->second.sprite;
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!texture->LoadImage(bytes)) {
    _pictures.erase(path);
    // Drop is called only if a regular file is really there; otherwise there is nothing to delete.
    if (StampOf(path)) {
      const std::string problem = MediaCheck::Problem(path, bytes);
      // The check may find no problem in bytes that still do not decode. The file is dropped then
      // too, with a reason given here.
      Drop(path, problem.empty() ? "not a picture" : problem);
    }
    return nullptr;
  }
  std::shared_ptr<const engine::Sprite> sprite = engine::Sprite::Create(std::move(texture));
  // Replaces the path's former picture; a view that still holds the old sprite keeps it alive
  // through its shared pointer.
  _pictures[path] = Picture{bytes.size(), hash, sprite};
  return sprite;
}

}  // namespace plexa
