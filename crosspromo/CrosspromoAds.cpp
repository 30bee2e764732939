/*
 * Answers whether a promoted app's files are ready to be shown as a banner or a rewarded ad.
 * Back-fill and featured ads share the same helpers, which first check the app's information and
 * names and then look for the cached files. The back-fill rewarded ad also walks its candidates in
 * line with the rotation.
 */
#include "crosspromo/CrosspromoAds.h"

#include "plexa/PlexaDataHolder.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "ui/ILocalizationController.h"

namespace plexa {

namespace {
// Common precondition for both formats: app information with a non-empty store URL, and names fit
// for building cache paths. An empty language code is accepted; a null manager gives false.
bool Known(CrosspromoLoadManager* manager, const std::string& bundleId, const std::string& languageCode) {
  const AppInfoData* info = manager ? manager->GetAppInfo(bundleId) : nullptr;
  return info && info->CommonInfo && !info->CommonInfo->StoreUrl.value_or("").empty() && Utils::IsPlainName(bundleId) &&
         (languageCode.empty() || Utils::IsPlainName(languageCode));
}

bool BannerLoaded(CrosspromoLoadManager* manager, const std::string& rawCode, const std::string& bundleId,
                  const std::string& languageCode) {
  if (!Known(manager, bundleId, languageCode)) return false;
  // Known has already ruled out a null manager and missing app information, so both are used here
  // without another check.
  const AppInfoData* info = manager->GetAppInfo(bundleId);
  const AppLocalization* loc = info->AppLocalizationData ? info->AppLocalizationData->GetLocalization(rawCode) : nullptr;
  // The raw code chooses the localization and so the banner kind, while languageCode goes into the
  // file path. Without a localization the image is expected.
  if (loc && loc->BannerType == CrosspromoAdContentType::Video)
    return manager->IsResourceLoaded(LoadPaths::GetCrosspromoVideoCachePath(bundleId, AdType::Banner, languageCode));
  return manager->IsResourceLoaded(LoadPaths::GetCrosspromoImageCachePath(bundleId, AdType::Banner, languageCode));
}

bool RewardedLoaded(CrosspromoLoadManager* manager, const std::string& bundleId, const std::string& languageCode) {
  return Known(manager, bundleId, languageCode) &&
         manager->IsResourceLoaded(LoadPaths::GetCrosspromoIconCachePath(bundleId, CrosspromoIconType::Big)) &&
         manager->IsResourceLoaded(LoadPaths::GetCrosspromoVideoCachePath(bundleId, AdType::Rewarded, languageCode));
}
}  // namespace

bool BackFillBanner::IsLoadedApp(const std::string& bundleId, const std::string& languageCode) {
  return BannerLoaded(_crosspromoLoadManager, _localizationController->CurrentRawLanguageCode(), bundleId, languageCode);
}

// Both banner sources hide through the same shared banner of the controller.
void BackFillBanner::Hide() { _crosspromoController->Banner().Hide(); }

bool FeaturedBanner::IsLoadedApp(const std::string& bundleId, const std::string& languageCode) {
  return BannerLoaded(_crosspromoLoadManager, _localizationController->CurrentRawLanguageCode(), bundleId, languageCode);
}

void FeaturedBanner::Hide() { _crosspromoController->Banner().Hide(); }

bool BackFillRewarded::IsLoadedApp(const std::string& bundleId, const std::string& languageCode) {
  return RewardedLoaded(_crosspromoLoadManager, bundleId, languageCode);
}

bool FeaturedRewarded::IsLoadedApp(const std::string& bundleId, const std::string& languageCode) {
  return RewardedLoaded(_crosspromoLoadManager, bundleId, languageCode);
}

bool BackFillRewarded::IsLoaded() {
  if (!ModuleOn() || !_localizationData) return false;
  const std::string code = _localizationData->LanguageCode.value_or("");
  const std::string own = _plexaDataHolder->BundleId();
  const std::string main = _localizationData->MainApp.value_or("");
  // Only apps the rotation can offer count: else it would report loaded and show nothing.
  if (main != own && IsLoadedApp(main, code)) return true;
  if (_localizationData->OtherApps) {
    const auto& others = *_localizationData->OtherApps;
    // The main app and the first other app promote only each other. When this app is the first
    // entry, the answer is false because the main app was already found not ready above.
    if (!others.empty() && (own == main || own == others.front())) return own == main && IsLoadedApp(others.front(), code);
    for (const std::string& id : others) {
      // Entries from this app's own onwards are never offered. With others A, B, C and this app B,
      // only A is tested, so a ready C does not count.
      if (id == own) break;
      if (IsLoadedApp(id, code)) return true;
    }
  }
  return false;
}

}  // namespace plexa
