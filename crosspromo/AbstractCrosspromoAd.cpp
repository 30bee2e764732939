/*
 * Connects one ad to the presenter of its type and to the events of the shared view controller.
 * Show goes out through the presenter; show, hide and click come back through the subscriptions
 * made in Init, where each handler drops events that are not Mine. Accepted events go on to
 * analytics, the trace or the ad's own signals. Inject must run before Init, which needs the view
 * controller.
 */
#include "crosspromo/AbstractCrosspromoAd.h"

#include "di/Container.h"
#include "plexa/LoadPaths.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaEnum.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/CrosspromoTrace.h"
#include "services/BaseEventsSender.h"
#include "services/CtrPlexaEventsGroup.h"
#include "services/IParentalControl.h"
#include "services/ParentalControlSettings.h"
#include "ui/ILocalizationController.h"

namespace plexa {

// What TryResolve returns may be null and is tested before use; the Resolve results are used
// without a test.
void AbstractCrosspromoAd::Inject(di::Container& c) {
  BaseEvents = c.TryResolve<services::BaseEventsSender>();
  _localizationController = &c.Resolve<ui::ILocalizationController>();
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
  _crosspromoController = &c.Resolve<CrosspromoController>();
  _crosspromoLoadManager = c.TryResolve<CrosspromoLoadManager>();
  _crosspromoAdsViewController = c.TryResolve<CrosspromoAdsViewController>();
  _parentalControl = c.TryResolve<services::IParentalControl>();
}

void AbstractCrosspromoAd::Init() {
  if (!_crosspromoAdsViewController) return;
  // The handlers capture this, so the subscriptions kept in _viewEvents must not outlive the ad.
  _viewEvents += _crosspromoAdsViewController->OnClick().Subscribe([this](AdType t, MediationNetwork n) { ClickHandler(t, n); });
  _viewEvents += _crosspromoAdsViewController->OnShow().Subscribe([this](AdType t, MediationNetwork n) { ShowHandler(t, n); });
  _viewEvents += _crosspromoAdsViewController->OnHide().Subscribe([this](AdType t, MediationNetwork n) { HideHandler(t, n); });
}

std::string AbstractCrosspromoAd::_analyticsAdType() const {
  std::string type = EnumText(GetAdType());
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF.
  for (char& ch : type) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // For a featured ad, a type text of "Banner" gives "banner_featured"; any other source gets
  // "_backfill".
  return type + (GetMediationNetwork() == MediationNetwork::CrosspromoFeatured ? "_featured" : "_backfill");
}

bool AbstractCrosspromoAd::IsLoadedApp(const std::string& bundleId, const std::string& languageCode) {
  const AppInfoData* info = _crosspromoLoadManager ? _crosspromoLoadManager->GetAppInfo(bundleId) : nullptr;
  // An app without a store address counts as not loaded, even if its image is cached.
  if (!info || !info->CommonInfo || info->CommonInfo->StoreUrl.value_or("").empty()) return false;
  // Both names become part of the cache path below, so they must be plain; an empty language code
  // is allowed.
  if (!Utils::IsPlainName(bundleId) || (!languageCode.empty() && !Utils::IsPlainName(languageCode))) return false;
  // The load manager needs no test here: without it, info would be null and the method would have
  // returned.
  return _crosspromoLoadManager->IsResourceLoaded(LoadPaths::GetCrosspromoImageCachePath(bundleId, GetAdType(), languageCode));
}

AbstractCrosspromoAdType* AbstractCrosspromoAd::Presenter(AdType adType) const {
  switch (adType) {
    case AdType::Banner: return &_crosspromoController->Banner();
    case AdType::Interstitial: return &_crosspromoController->Interstitial();
    case AdType::Rewarded: return &_crosspromoController->Rewarded();
    // Other ad types have no presenter; Show then does nothing and ShownBundleId returns an empty
    // text.
    default: return nullptr;
  }
}

void AbstractCrosspromoAd::Show(const std::string& bundleId) {
  if (AbstractCrosspromoAdType* presenter = Presenter(GetAdType())) presenter->Show(GetMediationNetwork(), bundleId);
}

std::string AbstractCrosspromoAd::ShownBundleId() const {
  AbstractCrosspromoAdType* presenter = Presenter(GetAdType());
  return presenter ? presenter->GetCurrentAppInfoBundleId() : "";
}

void AbstractCrosspromoAd::ShowHandler(AdType adType, MediationNetwork network) {
  if (!Mine(adType, network)) return;
  if (BaseEvents) BaseEvents->PlexaEventsGroup().ShowAd(_analyticsAdType());
  CrosspromoTrace::Show(_analyticsAdType(), ShownBundleId());
  _onShow.Raise();
}

void AbstractCrosspromoAd::HideHandler(AdType adType, MediationNetwork network) {
  if (Mine(adType, network)) _onHide.Raise();
}

void AbstractCrosspromoAd::ClickHandler(AdType adType, MediationNetwork network) {
  if (!Mine(adType, network)) return;
  CrosspromoTrace::Click(ShownBundleId());
  // Resolved against the app the presenter of that type showed last.
  AbstractCrosspromoAdType* presenter = Presenter(adType);
  const std::string url = presenter ? presenter->GetCurrentAppInfoTransitionUrl() : "";
  // With no address the tap is still traced, but no transition starts and _onClick is not raised.
  if (!url.empty()) Transition(url);
}

void AbstractCrosspromoAd::Transition(const std::string& url) {
  // Without a parental control the link is not opened at all.
  if (!_parentalControl) return;
  // The address is captured by value so that the callback does not depend on the caller's string.
  // The ad itself is captured by pointer and must still exist when the callback runs.
  _parentalControl->ControlTransition(
      [this, url] {
        CrosspromoTrace::OpenUrl(url);
        // The click event and _onClick are sent from inside the callback, so they follow the
        // control's decision, whereas the click trace is written at the tap.
        if (BaseEvents) BaseEvents->PlexaEventsGroup().ClickAd(_analyticsAdType());
        _onClick.Raise();
      },
      services::ParentalControlSettings::PlexaParentalControlShowMode);
}

}  // namespace plexa
