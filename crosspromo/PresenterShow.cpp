// The presenters' shows: the app's cached media in the right view, or the built-in copy.
#include <optional>
#include <utility>

#include "core/FileManager.h"
#include "engine/Resources.h"
#include "engine/Texture2D.h"
#include "plexa/LoadPaths.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaJson.h"
#include "plexa/Utils.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "crosspromo/CrosspromoBanner.h"
#include "crosspromo/CrosspromoBannerGroupView.h"
#include "crosspromo/CrosspromoInterstitial.h"
#include "crosspromo/CrosspromoInterstitialGroupView.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "crosspromo/CrosspromoRewardGroupView.h"
#include "crosspromo/CrosspromoRewarded.h"
#include "ui/ILocalizationController.h"

namespace plexa {

// Sets the current app and its localization, then hands over to the Show(network) of the ad kind,
// which picks the view. An app the load manager does not know, or whose id is not a plain name,
// goes to the built-in copy instead.
void AbstractCrosspromoAdType::Show(MediationNetwork network, const std::string& bundleId) {
  const AppInfoData* info = _crosspromoLoadManager ? _crosspromoLoadManager->GetAppInfo(bundleId) : nullptr;
  if (!info || !Utils::IsPlainName(bundleId)) {
    ShowPreCached(network);
    return;
  }
  // Copied rather than pointed to, so the ad does not depend on how long the load manager keeps
  // its entry.
  _currentAppInfoData = *info;
  const AppLocalization* loc =
      info->AppLocalizationData ? info->AppLocalizationData->GetLocalization(_localizationController->CurrentRawLanguageCode()) : nullptr;
  // With no localization the banner shows nothing, while the interstitial and the rewarded ad
  // still look for their media.
  _currentAppLocalization = loc ? std::optional<AppLocalization>(*loc) : std::nullopt;
  const std::string code = LanguageCode();
  // An empty code may pass; one that is not a plain name ends the show without trying the built-in
  // copy.
  if (!code.empty() && !Utils::IsPlainName(code)) return;  // remote text never makes a path
  Show(network);
}

// Serves back-fill banners and interstitials only; for another network or the Rewarded type it
// returns with nothing shown and the current app unchanged.
void AbstractCrosspromoAdType::ShowPreCached(MediationNetwork network) {
  if (network != MediationNetwork::CrosspromoBackFill || _adType() == AdType::Rewarded || !_crosspromoAdsViewController) return;
  const Platform platform = _plexaDataHolder->Platform();
  auto text = engine::Resources::LoadText(LoadPaths::BackFillPreCacheAppInfoLoadPath().GetResourcesPath(platform, false));
  auto info = text ? PlexaJson::Read<AppInfoData>(*text) : std::nullopt;
  auto bytes = engine::Resources::LoadBytes(LoadPaths::GetCrosspromoResourcePreCachePath(platform, _adType(), ""));
  // Both resources are needed before a member changes, so a missing text or image leaves the
  // current app as it was.
  if (!info || !bytes) return;
  _currentAppInfoData = *info;
  // The default entry is taken whatever the current language is.
  _currentAppLocalization = info->AppLocalizationData && info->AppLocalizationData->Default
                                ? std::optional<AppLocalization>(*info->AppLocalizationData->Default)
                                : std::nullopt;
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  texture->LoadImage(*bytes);
  auto sprite = engine::Sprite::Create(std::move(texture));
  if (_adType() == AdType::Banner)
    _crosspromoAdsViewController->BannerGroupView().Show(MediationNetwork::CrosspromoBackFill, sprite);
  else
    _crosspromoAdsViewController->InterstitialGroupView().Show(MediationNetwork::CrosspromoBackFill, sprite);
}

void CrosspromoBanner::Show(MediationNetwork network) {
  // The localization is required here because its BannerType chooses between video and image.
  if (!_currentAppLocalization || !_crosspromoAdsViewController) return;
  const std::string id = BundleId(), code = LanguageCode();
  switch (_currentAppLocalization->BannerType) {
    case CrosspromoAdContentType::Video: {
      const std::string path = LoadPaths::GetCrosspromoVideoCachePath(id, AdType::Banner, code);
      // A video goes to the view as a path, an image as a loaded sprite. If the video is not
      // cached, a back-fill banner falls to the built-in image and a banner of another network
      // shows nothing.
      if (_crosspromoLoadManager->IsResourceLoaded(path))
        _crosspromoAdsViewController->BannerGroupView().Show(network, path);
      else
        ShowPreCached(network);
      return;
    }
    case CrosspromoAdContentType::Image: {
      const std::string path = LoadPaths::GetCrosspromoImageCachePath(id, AdType::Banner, code);
      // The sprite decides, not the cache check alone: a file that is present but gives no sprite
      // also leads to the built-in copy.
      auto sprite = _crosspromoLoadManager->IsResourceLoaded(path) ? _crosspromoLoadManager->LoadSprite(path) : nullptr;
      if (sprite)
        _crosspromoAdsViewController->BannerGroupView().Show(network, std::move(sprite));
      else
        ShowPreCached(network);
      return;
    }
    default:
      return;  // a banner kind this build does not know shows nothing
  }
}

void CrosspromoBanner::Hide() {
  if (_crosspromoAdsViewController) _crosspromoAdsViewController->BannerGroupView().Hide();
}

void CrosspromoBanner::Pause(bool status) {
  if (_crosspromoAdsViewController) _crosspromoAdsViewController->BannerGroupView().SetPause(status);
}

void CrosspromoInterstitial::Show(MediationNetwork network) {
  if (!_crosspromoAdsViewController) return;
  // An interstitial is looked up as an image only; the localization's BannerType plays no part.
  const std::string path = LoadPaths::GetCrosspromoImageCachePath(BundleId(), AdType::Interstitial, LanguageCode());
  auto sprite = _crosspromoLoadManager->IsResourceLoaded(path) ? _crosspromoLoadManager->LoadSprite(path) : nullptr;
  if (sprite)
    _crosspromoAdsViewController->InterstitialGroupView().Show(network, std::move(sprite));
  else
    ShowPreCached(network);
}

void CrosspromoRewarded::Show(MediationNetwork network) {
  if (!_crosspromoAdsViewController) return;
  const std::string icon = LoadPaths::GetCrosspromoIconCachePath(BundleId(), CrosspromoIconType::Big);
  const std::string video = LoadPaths::GetCrosspromoVideoCachePath(BundleId(), AdType::Rewarded, LanguageCode());
  // The icon is loaded only when the video is cached too. With the icon present and the video
  // missing, the sprite stays null and the view is not opened with half of its media.
  auto sprite = _crosspromoLoadManager->IsResourceLoaded(icon) && _crosspromoLoadManager->IsResourceLoaded(video)
                    ? _crosspromoLoadManager->LoadSprite(icon)
                    : nullptr;
  if (sprite)
    _crosspromoAdsViewController->RewardGroupView().Show(network, video, std::move(sprite),
                                                         _currentAppLocalization ? _currentAppLocalization->IconDesciption.value_or("") : "");
  else
    ShowPreCached(network);
}

}  // namespace plexa
