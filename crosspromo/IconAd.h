#pragma once
#include <memory>
#include <optional>
#include <string>

#include "plexa/AppInfoData.h"
#include "plexa/CrosspromoIconType.h"
#include "plexa/IconData.h"
#include "crosspromo/AdsShowingCounters.h"

namespace di {
class Container;
}
namespace ui {
class ILocalizationController;
}
namespace services {
class BaseEventsSender;
class IParentalControl;
}  // namespace services
namespace core {
class AppTimeCounterService;
}

namespace plexa {

class CrosspromoLoadManager;
class PlexaDataHolder;

/// One icon form: whether it may show, its counted and logged shows and clicks, and the
/// store page or special link behind the parental gate.
class IconAd {
 public:
  /// Play time over all runs before any icon shows.
  static constexpr double MinTotalPlayTime = 180;
  static constexpr const char* DebugIconPrefs = "DEBUG_CROSSPROMO_ICON";

  explicit IconAd(CrosspromoIconType iconType) : _iconType(iconType) {}
  void Inject(di::Container& c);

  void Refresh(const IconLocalizationData& localizationData);
  bool IsAvailable() const;
  void Show();
  void Click();
  /// The icon's download path, in the promoted app's category; empty when the app is in no
  /// category of the platform data (there is nothing to ask for).
  std::string GetUrl(const AppInfoData& appInfoData) const;

  CrosspromoIconType IconType() const { return _iconType; }

 private:
  services::BaseEventsSender* _baseEvents = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  PlexaDataHolder* _plexaDataHolder = nullptr;
  CrosspromoLoadManager* _crosspromoLoadManager = nullptr;
  services::IParentalControl* _parentalControl = nullptr;
  core::AppTimeCounterService* _appTimeCounterService = nullptr;

  std::optional<IconTypeSettingsData> _iconTypeSettings;
  std::optional<IconLocalizationData> _localizationData;
  std::unique_ptr<AdsShowingCounters> _counters;
  const CrosspromoIconType _iconType;
};

}  // namespace plexa
