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

void PlexaController::Initialize() {
  _plexaDataHolder->SetBundleId(Utils::GetBundleId());
  _plexaDataHolder->SetPlatform(engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer
                                    ? Platform::iOS
                                    : Platform::Android);
  const Platform platform = _plexaDataHolder->Platform();
  const std::string bundleId = _plexaDataHolder->BundleId();

  // The last known monetisation data before any request, so the type is known from the start.
  auto monetization = _plexaLoadersFactory->CreateMonetizationDataRuntimeLoader(
      platform, [this](std::optional<MonetizationData> d) { MonetizationDataLoadedHandler(std::move(d)); },
      _plexaDataHolder->CategoryId(), bundleId);
  _plexaDataHolder->SetMonetizationData(monetization->LoadCachedData());

  auto loader = _plexaLoadersFactory->CreatePlatformDataRuntimeLoader(
      platform, [this](std::optional<PlatformData> d) { PlatformDataLoadedHandler(std::move(d)); });
  StartRoutine(loader->Load());
}

void PlexaController::PlatformDataLoadedHandler(std::optional<PlatformData> data) {
  if (!data) return;
  _plexaDataHolder->SetPlatformData(std::move(data));
  const std::string categoryId = _plexaDataHolder->CategoryId();
  if (categoryId.empty()) return;
  const Platform platform = _plexaDataHolder->Platform();
  const std::string bundleId = _plexaDataHolder->BundleId();
  StartRoutine(_plexaLoadersFactory
                   ->CreateAppInfoRuntimeLoader(
                       platform, [this](std::optional<AppInfoData> d) { AppInfoDataLoadedHandler(std::move(d)); },
                       categoryId, bundleId)
                   ->Load());
  StartRoutine(_plexaLoadersFactory
                   ->CreateMonetizationDataRuntimeLoader(
                       platform,
                       [this](std::optional<MonetizationData> d) { MonetizationDataLoadedHandler(std::move(d)); },
                       categoryId, bundleId)
                   ->Load());
  StartRoutine(_plexaLoadersFactory
                   ->CreateAssetBundlesDataRuntimeLoader(
                       platform,
                       [this](std::optional<AssetBundlesData> d) { AssetBundlesDataLoadedHandler(std::move(d)); },
                       categoryId, bundleId)
                   ->Load());
}

void PlexaController::AppInfoDataLoadedHandler(std::optional<AppInfoData> data) {
  if (!data) return;
  _plexaDataHolder->SetAppInfoData(std::move(data));
  const Platform platform = _plexaDataHolder->Platform();
  const std::string categoryId = _plexaDataHolder->CategoryId();
  StartRoutine(_plexaLoadersFactory
                   ->CreateMediationDataRuntimeLoader(
                       platform, [this](std::optional<MediationData> d) { MediationDataLoadedHandler(std::move(d)); },
                       categoryId, _plexaDataHolder->BundleId())
                   ->Load());
  StartRoutine(_plexaLoadersFactory
                   ->CreateBackFillDataRuntimeLoader(
                       platform,
                       [this](std::optional<BackFillData> d) { CrosspromoBackFillDataLoadedHandler(std::move(d)); },
                       categoryId)
                   ->Load());
  StartRoutine(_plexaLoadersFactory
                   ->CreateFeaturedDataRuntimeLoader(
                       platform,
                       [this](std::optional<FeaturedData> d) { CrosspromoFeaturedDataLoadedHandler(std::move(d)); },
                       categoryId)
                   ->Load());
  StartRoutine(_plexaLoadersFactory
                   ->CreateIconDataRuntimeLoader(
                       platform, [this](std::optional<IconData> d) { CrosspromoIconDataLoadedHandler(std::move(d)); },
                       categoryId)
                   ->Load());
}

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

bool PlexaController::NeedToRefresh(const AbstractPlexaData* data) const {
  if (!data) return false;
  const auto age = std::chrono::duration<double>(engine::Time::LocalNow() - data->LastUpdateTime).count();
  return age >= _configsRefreshTimeInSeconds();
}

void PlexaController::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    _refreshEnabled = true;
    return;
  }
  if (!_refreshEnabled) return;
  const Platform platform = _plexaDataHolder->Platform();
  const std::string categoryId = _plexaDataHolder->CategoryId();
  const std::string bundleId = _plexaDataHolder->BundleId();
  if (NeedToRefresh(_plexaDataHolder->AppInfoData().get())) {
    // Only the information itself: no mediation or cross-promotion loads follow it.
    StartRoutine(_plexaLoadersFactory
                     ->CreateAppInfoRuntimeLoader(
                         platform,
                         [this](std::optional<AppInfoData> d) {
                           if (d) _plexaDataHolder->SetAppInfoData(std::move(d));
                         },
                         categoryId, bundleId)
                     ->Load());
  }
  if (NeedToRefresh(_plexaDataHolder->MonetizationData().get())) {
    StartRoutine(_plexaLoadersFactory
                     ->CreateMonetizationDataRuntimeLoader(
                         platform,
                         [this](std::optional<MonetizationData> d) { MonetizationDataLoadedHandler(std::move(d)); },
                         categoryId, bundleId)
                     ->Load());
  }
  const CrosspromoData* crosspromo = _plexaDataHolder->CrosspromoData();
  if (!crosspromo) return;
  if (NeedToRefresh(crosspromo->BackFillData.get())) {
    StartRoutine(_plexaLoadersFactory
                     ->CreateBackFillDataRuntimeLoader(
                         platform,
                         [this](std::optional<BackFillData> d) { CrosspromoBackFillDataLoadedHandler(std::move(d)); },
                         categoryId)
                     ->Load());
  }
  // Each store may replace the group's members: read them afresh.
  crosspromo = _plexaDataHolder->CrosspromoData();
  if (NeedToRefresh(crosspromo->FeaturedData.get())) {
    StartRoutine(_plexaLoadersFactory
                     ->CreateFeaturedDataRuntimeLoader(
                         platform,
                         [this](std::optional<FeaturedData> d) { CrosspromoFeaturedDataLoadedHandler(std::move(d)); },
                         categoryId)
                     ->Load());
  }
  crosspromo = _plexaDataHolder->CrosspromoData();
  if (NeedToRefresh(crosspromo->IconData.get())) {
    StartRoutine(_plexaLoadersFactory
                     ->CreateIconDataRuntimeLoader(
                         platform, [this](std::optional<IconData> d) { CrosspromoIconDataLoadedHandler(std::move(d)); },
                         categoryId)
                     ->Load());
  }
}

}  // namespace plexa
