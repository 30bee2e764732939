/*
 * Decides whether a back-fill or featured ad can be offered and which app it shows, then passes
 * that app to AbstractCrosspromoAd::Show. Refresh comes first: it stores the localization entry
 * and builds the rotation or the counters that the later calls use. Back-fill searches for a ready
 * app only when shown, while a featured ad has one fixed app that IsLoaded checks beforehand.
 */
#include "crosspromo/AbstractBackFillAd.h"

#include <algorithm>

#include "plexa/LoadPaths.h"
#include "plexa/PlexaDataHolder.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/CrosspromoTrace.h"
#include "ui/ILocalizationController.h"

namespace plexa {

void AbstractBackFillAd::Refresh(const BackFillLocalizationData& entry) {
  _localizationData = entry;
  _backFillWaterfall = std::make_unique<BackFillWaterafall>(_plexaDataHolder->BundleId(), entry, GetAdType());
}

bool AbstractBackFillAd::ModuleOn() const {
  auto info = _plexaDataHolder->AppInfoData();
  return info && info->MediationModulesStatuses && info->MediationModulesStatuses->CrosspromoBackFill;
}

bool AbstractBackFillAd::IsLoaded() { return ModuleOn(); }

void AbstractBackFillAd::Show() {
  if (!_backFillWaterfall || !_localizationData) return;
  const std::string code = _localizationData->LanguageCode.value_or("");
  std::string candidate;
  // The limit ends the search when no app is ready; the last candidate drawn is then passed on all
  // the same.
  for (int i = 0; i < MaxCandidates; ++i) {
    candidate = _backFillWaterfall->GetNextApp();
    if (IsLoadedApp(candidate, code)) break;
  }
  AbstractCrosspromoAd::Show(candidate);
}

void AbstractFeatureAd::Refresh(const FeaturedLocalizationData& entry) {
  _localizationData = entry;
  // Cleared first so that an entry without a row for this ad type does not keep the earlier
  // limits. Without counters, IsLoaded answers false.
  _adTypeSettings.reset();
  _counters.reset();
  if (entry.AdTypeSettings)
    for (const AdTypeSettingsData& row : *entry.AdTypeSettings)
      if (row.AdType == GetAdType()) {
        // The first row for this ad type wins; later duplicates are ignored.
        _adTypeSettings = row;
        break;
      }
  if (_adTypeSettings)
    _counters = std::make_unique<AdsShowingCounters>(entry.BundleId.value_or(""), _localizationController->CurrentRawLanguageCode(),
                                                     "FEATURED", *_adTypeSettings);
}

bool AbstractFeatureAd::IsLoaded() {
  auto info = _plexaDataHolder->AppInfoData();
  if (!info || !info->MediationModulesStatuses || !info->MediationModulesStatuses->CrosspromoFeatured) return false;
  if (!_localizationData || !_localizationData->Enabled) return false;
  const std::string bundleId = _localizationData->BundleId.value_or("");
  if (bundleId.empty()) return false;
  const auto& apps = _localizationData->ShowInApps;
  // The running app must be named in the list; a missing list means the ad is offered nowhere.
  if (!apps || std::find(apps->begin(), apps->end(), _plexaDataHolder->BundleId()) == apps->end()) return false;
  if (!IsLoadedApp(bundleId, _localizationData->LanguageCode.value_or(""))) return false;
  return _counters && _counters->IsAvailable();
}

void AbstractFeatureAd::Show() {
  if (!_localizationData) return;
  if (_counters) _counters->Show();
  AbstractCrosspromoAd::Show(_localizationData->BundleId.value_or(""));
}

void AbstractFeatureAd::ClickHandler(AdType adType, MediationNetwork network) {
  if (!Mine(adType, network)) return;
  if (_counters) _counters->Click();  // counted on every tap, before the gate
  const std::string link = _adTypeSettings ? _adTypeSettings->SpecialLink.value_or("") : "";
  if (!link.empty()) {
    // This branch bypasses the base handler, so it has to write the click trace itself.
    CrosspromoTrace::Click(ShownBundleId());
    Transition(link);
  } else {
    AbstractCrosspromoAd::ClickHandler(adType, network);
  }
}

}  // namespace plexa
