/*
 * Turns cross-promotion data into queued downloads. Data updates and language changes name bundle
 * ids for the app-info queue; each info that arrives is kept by bundle id and passed to the
 * resources queue with the current language. Inject must run before Initialize, which creates both
 * queues, and Dispose ends the event flow. The resources queue receives pointers into the kept
 * map, so entries have to stay where they are.
 */
#include "plexa/crosspromo/CrosspromoLoadManager.h"

#include <exception>

#include "core/FileManager.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaWebLoader.h"
#include "plexa/crosspromo/AppInfosLoader.h"
#include "plexa/crosspromo/CrosspromoLoadersFactory.h"
#include "plexa/crosspromo/ResourcesLoader.h"
#include "ui/ILocalizationController.h"

namespace plexa {

CrosspromoLoadManager::CrosspromoLoadManager() = default;
CrosspromoLoadManager::~CrosspromoLoadManager() = default;

void CrosspromoLoadManager::Inject(di::Container& c) {
  _crosspromoLoadersFactory = &c.Resolve<CrosspromoLoadersFactory>();
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
  _localizationController = &c.Resolve<ui::ILocalizationController>();
  _plexaWebLoader = &c.Resolve<PlexaWebLoader>();
}

// The loaders are created first because the handlers dereference them unchecked. Each lambda
// captures this, so the subscriptions must not outlive the object; Dispose clears them.
void CrosspromoLoadManager::Initialize() {
  _appInfosLoader = _crosspromoLoadersFactory->CreateAppInfosLoader();
  _resourcesLoader = _crosspromoLoadersFactory->CreateResourcesLoader();
  _subscriptions += _localizationController->OnLocalizationChange().Subscribe(
      [this](const std::string& code) { LanguageHandler(code); });
  _subscriptions += _appInfosLoader->OnAppInfoLoaded().Subscribe([this](const AppInfoData& i) { AppInfoLoadedHandler(i); });
  _subscriptions += _plexaDataHolder->OnCrosspromoBackFillDataUpdated().Subscribe([this] { BackFillHandler(); });
  _subscriptions += _plexaDataHolder->OnCrosspromoFeaturedDataUpdated().Subscribe([this] { FeaturedHandler(); });
  _subscriptions += _plexaDataHolder->OnCrosspromoIconDataUpdated().Subscribe([this] { IconHandler(); });
}

void CrosspromoLoadManager::Dispose() { _subscriptions.Clear(); }

void CrosspromoLoadManager::BackFillHandler() {
  const CrosspromoData* data = _plexaDataHolder->CrosspromoData();
  // Missing data or a missing language entry leaves the queue as it is.
  if (!data || !data->BackFillData) return;
  const BackFillLocalizationData* entry = data->BackFillData->GetLocalization(_localizationController->CurrentRawLanguageCode());
  if (!entry) return;
  _appInfosLoader->AddToQueue(entry->MainApp.value_or(""), true);
  if (!entry->OtherApps) return;
  // Only the apps ahead of this app's own entry are ever offered.
  std::vector<std::string> others;
  // With OtherApps [A, B, this app, C] the list becomes [A, B]. If this app comes first the list
  // is empty, and if it is not listed at all every id is taken.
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

// The reset comes first because the three handlers refill the same queue. They read the language
// from the controller, not from code, so they rely on it having switched before the event is
// raised. Infos already held are kept, and their media are queued again under the new code.
void CrosspromoLoadManager::LanguageHandler(const std::string& code) {
  _appInfosLoader->ResetQueue();
  BackFillHandler();
  FeaturedHandler();
  IconHandler();
  std::vector<const AppInfoData*> infos;
  for (auto& [id, info] : _appsInfoData) infos.push_back(&info);
  _resourcesLoader->ResetQueue(infos, code);
}

void CrosspromoLoadManager::AppInfoLoadedHandler(const AppInfoData& info) {
  const std::string id = info.CommonInfo ? info.CommonInfo->BundleId.value_or("") : "";
  // A std::map node never moves, and assigning to an existing key reuses its node, so pointers
  // queued earlier stay valid and see the new contents. An info without a bundle id is filed under
  // the empty key.
  auto [it, inserted] = _appsInfoData.insert_or_assign(id, info);
  _resourcesLoader->AddToQueue(&it->second, _localizationController->CurrentRawLanguageCode());
}

// Nothing here erases entries, so the pointer holds as long as the manager does, though a later
// load of the same app overwrites what it points to.
const AppInfoData* CrosspromoLoadManager::GetAppInfo(const std::string& bundleId) const {
  auto it = _appsInfoData.find(bundleId);
  return it == _appsInfoData.end() ? nullptr : &it->second;
}

bool CrosspromoLoadManager::IsResourceLoaded(const std::string& path) const { return core::FileManager::IsFileExists(path); }

// Each call reads the file and builds a new texture; the manager keeps neither.
std::shared_ptr<const engine::Sprite> CrosspromoLoadManager::LoadSprite(const std::string& path) const {
  const std::vector<uint8_t> bytes = core::FileManager::LoadBytes(path);
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  texture->LoadImage(bytes);
  return engine::Sprite::Create(std::move(texture));
}

// The operation is taken by value and copied into both lambdas because the answer can arrive after
// this routine has ended: it starts the request and does not wait for it.
engine::Routine CrosspromoLoadManager::LoadResourceCoroutine(ResourceLoadOperation op, ResourceCallback callback) {
  if (op.Url().empty()) {
    if (callback) callback(false, op);
    co_return;
  }
  _plexaWebLoader->Load(
      op.Url(),
      [op, callback](const PlexaWebLoader::Request& request) {
        bool ok = true;
        // A failed write is logged and reported as false. The callback runs outside the try, so an
        // exception it throws is not mistaken for a failed write.
        try {
          core::FileManager::SaveBytes(op.SavePath(), std::span<const uint8_t>(
                                                           reinterpret_cast<const uint8_t*>(request.text.data()), request.text.size()));
        } catch (const std::exception& e) {
          engine::Log::Warning(std::string("PLEXA: medium not written: ") + e.what());
          ok = false;
        }
        if (callback) callback(ok, op);
      },
      [op, callback] {
        if (callback) callback(false, op);
      });
  co_return;
}

}  // namespace plexa
