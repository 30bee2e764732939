#pragma once
#include <memory>
#include <optional>
#include <string>

#include "plexa/AdType.h"
#include "plexa/AppInfoData.h"
#include "plexa/CrosspromoAdContentType.h"
#include "plexa/MediationNetwork.h"

namespace di {
class Container;
}
namespace ui {
class ILocalizationController;
}

namespace plexa {

class CrosspromoAdsViewController;
class CrosspromoLoadManager;
class PlexaDataHolder;

/// Shows one promoted app as one kind of ad, or the built-in back-fill copy; keeps the app
/// it showed last, whose store page a click on the view opens.
class AbstractCrosspromoAdType {
 public:
  virtual ~AbstractCrosspromoAdType() = default;
  void Inject(di::Container& c);

  virtual AdType _adType() const = 0;
  /// The app's medium for this ad type in the current raw language, relative to the
  /// service root (".mp4" for a video, else ".png").
  virtual std::string GetUrl(const AppInfoData& appInfoData, CrosspromoAdContentType contentType) const;

  /// Shows the app on behalf of the source; the built-in copy when the app is not ready.
  void Show(MediationNetwork mediationNetwork, const std::string& bundleId);
  std::string GetCurrentAppInfoTransitionUrl() const;
  std::string GetCurrentAppInfoBundleId() const;

 protected:
  virtual void Show(MediationNetwork mediationNetwork) = 0;
  /// The built-in copy: back-fill banners and interstitials only.
  void ShowPreCached(MediationNetwork mediationNetwork);
  /// The language segment of the shown app's cache paths (an absent code reads as empty).
  std::string LanguageCode() const;
  std::string BundleId() const;

  ui::ILocalizationController* _localizationController = nullptr;
  PlexaDataHolder* _plexaDataHolder = nullptr;
  CrosspromoLoadManager* _crosspromoLoadManager = nullptr;
  CrosspromoAdsViewController* _crosspromoAdsViewController = nullptr;
  std::optional<AppInfoData> _currentAppInfoData;
  std::optional<AppLocalization> _currentAppLocalization;
};

}  // namespace plexa
