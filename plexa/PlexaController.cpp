/*
 * Drives the loading of the remote configuration and passes each result to PlexaDataHolder, which
 * stamps it and tells the listeners. Initialize starts with the platform data; its handler finds
 * the category and starts the next loads, and the app information handler starts the last ones.
 * Loaders come from PlexaLoadersFactory, run as routines and report through a callback that
 * receives nullopt when there is no data. OnApplicationPause later repeats some of these loads,
 * judging age by the stamp the holder set.
 */
#include "plexa/PlexaController.h"

#include <chrono>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaLoadersFactory.h"
#include "plexa/Utils.h"

namespace plexa {

void PlexaController::Inject(di::Container& c) {
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
  _plexaLoadersFactory = &c.Resolve<PlexaLoadersFactory>();
}

double PlexaController::_configsRefreshTimeInSeconds() const {
  return engine::Application::isDebugBuild() ? 60 : 3600;
}

// The identifier and platform go into the holder first, because the loaders are built from them
// and the category search compares against the identifier.
void PlexaController::Initialize() {
  _plexaDataHolder->SetBundleId(Utils::GetBundleId());
  // Whatever is not an iPhone player counts as Android, so the platform is never Unknown after
  // this.
  _plexaDataHolder->SetPlatform(engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer
                                    ? Platform::iOS
                                    : Platform::Android);
  const Platform platform = _plexaDataHolder->Platform();
  const std::string bundleId = _plexaDataHolder->BundleId();

  // The last known monetisation data before any request, so the type is known from the start.
  auto monetization = _plexaLoadersFactory->CreateMonetizationDataRuntimeLoader(
      platform, [this](std::optional<MonetizationData> d) { MonetizationDataLoadedHandler(std::move(d)); },
      _plexaDataHolder->CategoryId(), bundleId);
  // This loader serves only for its cached copy; its Load is not started, as the category normally
  // becomes known only with the platform data. With no cached copy the holder stays unchanged. A
  // stored copy is stamped with the present time, so its age counts from here.
  _plexaDataHolder->SetMonetizationData(monetization->LoadCachedData());

  auto loader = _plexaLoadersFactory->CreatePlatformDataRuntimeLoader(
      platform, [this](std::optional<PlatformData> d) { PlatformDataLoadedHandler(std::move(d)); });
  StartRoutine(loader->Load());
}

// Without data the cascade ends here and none of the later kinds is requested.
void PlexaController::PlatformDataLoadedHandler(std::optional<PlatformData> data) {
  if (!data) return;
  _plexaDataHolder->SetPlatformData(std::move(data));
  // The store above has just worked out the category, so this test must follow it. An empty
  // category means no category lists this app, and the loads below need one.
  if (_plexaDataHolder->CategoryId().empty()) return;
  LoadAppInfo([this](std::optional<AppInfoData> d) { AppInfoDataLoadedHandler(std::move(d)); });
  LoadMonetizationData();
  LoadAssetBundlesData();
}

// Stores the information before starting the four loads, so its listeners are told first. Without
// data these four loads do not start.
void PlexaController::AppInfoDataLoadedHandler(std::optional<AppInfoData> data) {
  if (!data) return;
  _plexaDataHolder->SetAppInfoData(std::move(data));
  LoadMediationData();
  LoadCrosspromoBackFillData();
  LoadCrosspromoFeaturedData();
  LoadCrosspromoIconData();
}

// The caller chooses what follows: at start the handler continues the cascade, on a refresh it
// only stores the result.
void PlexaController::LoadAppInfo(std::function<void(std::optional<AppInfoData>)> handler) {
  const PlexaDataHolder& h = *_plexaDataHolder;
  StartRoutine(
      _plexaLoadersFactory->CreateAppInfoRuntimeLoader(h.Platform(), std::move(handler), h.CategoryId(), h.BundleId())->Load());
}

void PlexaController::LoadMonetizationData() {
  const PlexaDataHolder& h = *_plexaDataHolder;
  StartRoutine(_plexaLoadersFactory
                   ->CreateMonetizationDataRuntimeLoader(
                       h.Platform(), [this](std::optional<MonetizationData> d) { MonetizationDataLoadedHandler(std::move(d)); },
                       h.CategoryId(), h.BundleId())
                   ->Load());
}

void PlexaController::LoadMediationData() {
  const PlexaDataHolder& h = *_plexaDataHolder;
  StartRoutine(_plexaLoadersFactory
                   ->CreateMediationDataRuntimeLoader(
                       h.Platform(), [this](std::optional<MediationData> d) { MediationDataLoadedHandler(std::move(d)); },
                       h.CategoryId(), h.BundleId())
                   ->Load());
}

void PlexaController::LoadAssetBundlesData() {
  const PlexaDataHolder& h = *_plexaDataHolder;
  StartRoutine(_plexaLoadersFactory
                   ->CreateAssetBundlesDataRuntimeLoader(
                       h.Platform(), [this](std::optional<AssetBundlesData> d) { AssetBundlesDataLoadedHandler(std::move(d)); },
                       h.CategoryId(), h.BundleId())
                   ->Load());
}

// The three cross-promotion loaders take the platform and category but no application identifier,
// unlike the other per-category loaders.
void PlexaController::LoadCrosspromoBackFillData() {
  const PlexaDataHolder& h = *_plexaDataHolder;
  StartRoutine(_plexaLoadersFactory
                   ->CreateBackFillDataRuntimeLoader(
                       h.Platform(), [this](std::optional<BackFillData> d) { CrosspromoBackFillDataLoadedHandler(std::move(d)); },
                       h.CategoryId())
                   ->Load());
}

void PlexaController::LoadCrosspromoFeaturedData() {
  const PlexaDataHolder& h = *_plexaDataHolder;
  StartRoutine(_plexaLoadersFactory
                   ->CreateFeaturedDataRuntimeLoader(
                       h.Platform(), [this](std::optional<FeaturedData> d) { CrosspromoFeaturedDataLoadedHandler(std::move(d)); },
                       h.CategoryId())
                   ->Load());
}

void PlexaController::LoadCrosspromoIconData() {
  const PlexaDataHolder& h = *_plexaDataHolder;
  StartRoutine(_plexaLoadersFactory
                   ->CreateIconDataRuntimeLoader(
                       h.Platform(), [this](std::optional<IconData> d) { CrosspromoIconDataLoadedHandler(std::move(d)); },
                       h.CategoryId())
                   ->Load());
}

// This and the handlers below pass nullopt on unchecked, because the holder ignores it and keeps
// the previous value.
void PlexaController::MonetizationDataLoadedHandler(std::optional<MonetizationData> data) {
  _plexaDataHolder->SetMonetizationData(std::move(data));
}
void PlexaController::MediationDataLoadedHandler(std::optional<MediationData> data) {
  _plexaDataHolder->SetMediationData(std::move(data));
}
void PlexaController::CrosspromoBackFillDataLoadedHandler(std::optional<BackFillData> data) {
  _plexaDataHolder->SetCrosspromoBackFillData(std::move(data));
}
void PlexaController::CrosspromoFeaturedDataLoadedHandler(std::optional<FeaturedData> data) {
  _plexaDataHolder->SetCrosspromoFeaturedData(std::move(data));
}
void PlexaController::CrosspromoIconDataLoadedHandler(std::optional<IconData> data) {
  _plexaDataHolder->SetCrosspromoIconData(std::move(data));
}
void PlexaController::AssetBundlesDataLoadedHandler(std::optional<AssetBundlesData> data) {
  _plexaDataHolder->SetAssetBundlesData(std::move(data));
}

// A kind that never arrived is not due, so a refresh renews only what was stored before. With the
// 3600 s interval, data stored at 10:00:00 is not due at 10:59:59 but is due at 11:00:00. A failed
// reload leaves the old stamp, so the kind is still due at the next return.
bool PlexaController::NeedToRefresh(const AbstractPlexaData* data) const {
  if (!data) return false;
  // Seconds are kept as a fraction, so 3599.9 is not rounded up to the limit.
  const auto age = std::chrono::duration<double>(engine::Time::LocalNow() - data->LastUpdateTime).count();
  return age >= _configsRefreshTimeInSeconds();
}

void PlexaController::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    // Set at the first pause and not cleared here, so a resume call that comes before any pause
    // loads nothing.
    _refreshEnabled = true;
    return;
  }
  if (!_refreshEnabled) return;
  if (NeedToRefresh(_plexaDataHolder->AppInfoData().get())) {
    // Only the information itself: no mediation or cross-promotion loads follow it.
    LoadAppInfo([this](std::optional<AppInfoData> d) { _plexaDataHolder->SetAppInfoData(std::move(d)); });
  }
  // Uses the same handler as the cascade, so new data raises the monetisation event again.
  if (NeedToRefresh(_plexaDataHolder->MonetizationData().get())) LoadMonetizationData();
  // The group is null until one cross-promotion kind has been stored, and the tests below
  // dereference it.
  if (!_plexaDataHolder->CrosspromoData()) return;
  // Each store may replace the group's members: read them afresh for each test.
  if (NeedToRefresh(_plexaDataHolder->CrosspromoData()->BackFillData.get())) LoadCrosspromoBackFillData();
  if (NeedToRefresh(_plexaDataHolder->CrosspromoData()->FeaturedData.get())) LoadCrosspromoFeaturedData();
  if (NeedToRefresh(_plexaDataHolder->CrosspromoData()->IconData.get())) LoadCrosspromoIconData();
}

}  // namespace plexa
