/*
 * Builds the path of a promoted app's medium and reads id, store link and language from the app
 * shown last. GetUrl needs Inject to have run, as it uses the data holder and the localization
 * controller. The getters read just the two optionals kept here, so they also work before a show
 * and then give empty strings.
 */
#include "crosspromo/AbstractCrosspromoAdType.h"

#include "di/Container.h"
#include "plexa/LoadPaths.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "ui/ILocalizationController.h"

namespace plexa {

void AbstractCrosspromoAdType::Inject(di::Container& c) {
  _localizationController = &c.Resolve<ui::ILocalizationController>();
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
  // These two may be absent from the container and then stay null, so check them before use.
  _crosspromoLoadManager = c.TryResolve<CrosspromoLoadManager>();
  _crosspromoAdsViewController = c.TryResolve<CrosspromoAdsViewController>();
}

std::string AbstractCrosspromoAdType::GetUrl(const AppInfoData& appInfo, CrosspromoAdContentType contentType) const {
  // The category of this app's own id, as the presenters' paths are written (all apps of one
  // category share it); the icons and app informations use the promoted app's category.
  auto platformData = _plexaDataHolder->PlatformData();
  const std::string category =
      Utils::GetCategoryId(platformData ? platformData->CategoriesData : std::nullopt, _plexaDataHolder->BundleId());
  // An app without common info or id leaves the id argument empty instead of failing. Video gives
  // ".mp4"; any other content type falls through to ".png".
  return LoadPaths::GetCrosspromoResourceUrl(_plexaDataHolder->Platform(), category,
                                             appInfo.CommonInfo ? appInfo.CommonInfo->BundleId.value_or("") : "", _adType(),
                                             _localizationController->CurrentRawLanguageCode(),
                                             contentType == CrosspromoAdContentType::Video ? ".mp4" : ".png");
}

std::string AbstractCrosspromoAdType::GetCurrentAppInfoTransitionUrl() const {
  return _currentAppInfoData && _currentAppInfoData->CommonInfo ? _currentAppInfoData->CommonInfo->StoreUrl.value_or("") : "";
}

std::string AbstractCrosspromoAdType::GetCurrentAppInfoBundleId() const { return BundleId(); }

// Empty both when no app is set and when the app has no id; callers cannot tell the two apart.
std::string AbstractCrosspromoAdType::BundleId() const {
  return _currentAppInfoData && _currentAppInfoData->CommonInfo ? _currentAppInfoData->CommonInfo->BundleId.value_or("") : "";
}

std::string AbstractCrosspromoAdType::LanguageCode() const {
  return _currentAppLocalization ? _currentAppLocalization->LanguageCode.value_or("") : "";
}

}  // namespace plexa
