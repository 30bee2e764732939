/*
 * Decides whether the big icon may open and, if so, gathers its sprite and text and passes them to
 * the icon group view with two callbacks. All checks run before anything is changed, so a refusal
 * leaves the banner and the icon state untouched. A click is forwarded to the icon controller, and
 * closing resumes the banner.
 */
#include "crosspromo/BigIconController.h"

#include "di/Container.h"
#include "plexa/LoadPaths.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/CrosspromoIconGroupView.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/IBannerPauseLock.h"
#include "ui/ILocalizationController.h"

namespace plexa {

void BigIconController::Inject(di::Container& c) {
  _localizationController = &c.Resolve<ui::ILocalizationController>();
  // The pause lock is optional and is checked for null at each use; the other dependencies are
  // used without a check.
  _bannerPause = c.TryResolve<IBannerPauseLock>();
  _crosspromoController = &c.Resolve<CrosspromoController>();
  _crosspromoLoadManager = &c.Resolve<CrosspromoLoadManager>();
  _adsViewController = &c.Resolve<CrosspromoAdsViewController>();
}

bool BigIconController::TryToShow(std::function<void()> hideCallback) {
  IconController& icon = _crosspromoController->Icon();
  if (!_available.Value() || !icon.IsAvailable(CrosspromoIconType::Big)) return false;
  if (_adsViewController->FullscreenShowed()) return false;
  const std::string bundleId = icon.CurrentAppBundleId();
  const AppInfoData* app = _crosspromoLoadManager->GetAppInfo(bundleId);
  if (!app || !Utils::IsPlainName(bundleId)) return false;
  auto sprite = _crosspromoLoadManager->LoadSprite(LoadPaths::GetCrosspromoIconCachePath(bundleId, CrosspromoIconType::Big));
  if (!sprite) return false;  // a copy that no longer decodes was dropped: never show it broken
  const AppLocalization* loc =
      app->AppLocalizationData ? app->AppLocalizationData->GetLocalization(_localizationController->CurrentRawLanguageCode()) : nullptr;
  // A missing localization or description gives an empty label and does not stop the view from
  // opening.
  const std::string description = loc ? loc->IconDesciption.value_or("") : "";
  // Pausing waits until no early return is left, because only the close callback below resumes the
  // banner.
  if (_bannerPause) _bannerPause->Pause(this);
  icon.Show(CrosspromoIconType::Big);
  _adsViewController->IconGroupView().Show(
      sprite, description, [this] { _crosspromoController->Icon().Click(CrosspromoIconType::Big); },
      [this, hideCallback] {
        // The banner is resumed before the caller's callback runs.
        if (_bannerPause) _bannerPause->Resume(this);
        if (hideCallback) hideCallback();
      });
  return true;
}

}  // namespace plexa
