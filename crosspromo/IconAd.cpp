/*
 * Decides whether one icon form may show, counts and reports its shows and clicks, and sends a
 * click through the parental gate to a link. Refresh has to run before an icon can be available:
 * it stores the entry, picks this form's settings row and builds the counters that IsAvailable,
 * Show and Click use. Inject has to come before IsAvailable and GetUrl, which use the data holder
 * without a null check.
 */
#include "crosspromo/IconAd.h"

#include <algorithm>

#include "core/AppTimeCounterService.h"
#include "di/Container.h"
#include "engine/Prefs.h"
#include "plexa/LoadPaths.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaEnum.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/CrosspromoTrace.h"
#include "services/BaseEventsSender.h"
#include "services/CtrPlexaEventsGroup.h"
#include "services/IParentalControl.h"
#include "services/ParentalControlSettings.h"
#include "ui/ILocalizationController.h"

namespace plexa {

void IconAd::Inject(di::Container& c) {
  _baseEvents = c.TryResolve<services::BaseEventsSender>();
  _localizationController = c.TryResolve<ui::ILocalizationController>();
  // The one required service; the others may be null, and the methods check them before use.
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
  _crosspromoLoadManager = c.TryResolve<CrosspromoLoadManager>();
  _parentalControl = c.TryResolve<services::IParentalControl>();
  _appTimeCounterService = c.TryResolve<core::AppTimeCounterService>();
}

void IconAd::Refresh(const IconLocalizationData& entry) {
  _localizationData = entry;
  // Both are dropped first, so an entry without a row for this form leaves no counters, and
  // IsAvailable then returns false even in the forced mode.
  _iconTypeSettings.reset();
  _counters.reset();
  if (entry.IconTypeSettings)
    for (const IconTypeSettingsData& row : *entry.IconTypeSettings)
      if (row.IconType == _iconType) {
        _iconTypeSettings = row;
        break;
      }
  if (!_iconTypeSettings) return;
  const std::string lang = _localizationController ? _localizationController->CurrentRawLanguageCode() : "";
  _counters = std::make_unique<AdsShowingCounters>(entry.BundleId.value_or(""), lang, "ICON", *_iconTypeSettings);
}

bool IconAd::IsAvailable() const {
  // The forced mode skips the play time, the module status, the enabled flag, the app list and the
  // counters' own limit. It still needs app data, a bundle id, a cached icon and built counters.
  const bool forced = engine::PlayerPrefs::GetInt(DebugIconPrefs, 0) == 1;
  // A total of exactly 180 passes and 179 does not; without the timer service the icon stays off.
  if (!forced && (!_appTimeCounterService || _appTimeCounterService->TotalSessionTimer() < MinTotalPlayTime)) return false;
  auto appInfo = _plexaDataHolder->AppInfoData();
  if (!appInfo) return false;
  if (!forced && !(appInfo->MediationModulesStatuses && appInfo->MediationModulesStatuses->CrosspromoIcon)) return false;
  if (!_localizationData) return false;
  if (!forced && !_localizationData->Enabled) return false;
  const std::string bundleId = _localizationData->BundleId.value_or("");
  if (bundleId.empty()) return false;
  if (!forced) {
    const auto& apps = _localizationData->ShowInApps;
    if (!apps || std::find(apps->begin(), apps->end(), _plexaDataHolder->BundleId()) == apps->end()) return false;
  }
  // The id is checked to be a plain name before it becomes part of the cache path.
  if (!_crosspromoLoadManager || !_crosspromoLoadManager->GetAppInfo(bundleId) || !Utils::IsPlainName(bundleId) ||
      !_crosspromoLoadManager->IsResourceLoaded(LoadPaths::GetCrosspromoIconCachePath(bundleId, _iconType)))
    return false;
  if (!_counters) return false;
  return forced || _counters->IsAvailable();
}

void IconAd::Show() {
  if (_baseEvents) _baseEvents->PlexaEventsGroup().ShowIcon(EnumText(_iconType));
  CrosspromoTrace::Show(EnumText(_iconType), _localizationData ? _localizationData->BundleId.value_or("") : "");
  if (_counters) _counters->Show();
}

void IconAd::Click() {
  if (_baseEvents) _baseEvents->PlexaEventsGroup().ClickIcon(EnumText(_iconType));
  const std::string bundleId = _localizationData ? _localizationData->BundleId.value_or("") : "";
  CrosspromoTrace::Click(bundleId);
  if (_counters) _counters->Click();
  // The form's special link wins over the app's store URL. With neither, the click is still
  // counted and reported, but nothing opens.
  std::string url = _iconTypeSettings ? _iconTypeSettings->SpecialLink.value_or("") : "";
  const AppInfoData* info = _crosspromoLoadManager ? _crosspromoLoadManager->GetAppInfo(bundleId) : nullptr;
  if (url.empty() && info && info->CommonInfo) url = info->CommonInfo->StoreUrl.value_or("");
  if (url.empty() || !_parentalControl) return;
  const auto mode = _iconType == CrosspromoIconType::Big ? services::ParentalControlSettings::PlexaParentalControlShowMode
                                                         : services::ParentalControlSettings::AppParentalControlShowMode;
  // The URL is captured by value because the gate may run the transition after Click has returned.
  _parentalControl->ControlTransition([url] { CrosspromoTrace::OpenUrl(url); }, mode);
}

std::string IconAd::GetUrl(const AppInfoData& appInfo) const {
  const std::string bundleId = appInfo.CommonInfo ? appInfo.CommonInfo->BundleId.value_or("") : "";
  auto platformData = _plexaDataHolder->PlatformData();
  const std::string category = Utils::GetCategoryId(platformData ? platformData->CategoriesData : std::nullopt, bundleId);
  if (category.empty()) return {};
  return LoadPaths::GetCrosspromoIconUrl(_plexaDataHolder->Platform(), category, bundleId, _iconType);
}

}  // namespace plexa
