#pragma once
#include <functional>

#include "core/IBigIconOffer.h"
#include "core/SerializedPrefsBool.h"
#include "di/Lifecycle.h"

namespace di {
class Container;
}
namespace ui {
class ILocalizationController;
}

namespace plexa {

class CrosspromoAdsViewController;
class CrosspromoController;
class CrosspromoLoadManager;
class IBannerPauseLock;

/// Opens the big icon's full-screen view over the main menu once the menu allows it,
/// pausing the ad banner while it is up.
class BigIconController : public core::IBigIconOffer {
 public:
  using Interfaces = di::Interfaces<core::IBigIconOffer>;

  static constexpr const char* BigIconAvailablePrefs = "CROSSPROMO_BIG_ICON_AVAILABLE";

  void Inject(di::Container& c);
  void SetAvailable(bool state) override { _available.Value(state); }
  /// True when the view opened. False while the flag is off, the icon is not available, its
  /// app is unknown, or a full-screen view is up already (it would take that view's callbacks).
  bool TryToShow(std::function<void()> hideCallback = {}) override;

 private:
  ui::ILocalizationController* _localizationController = nullptr;
  IBannerPauseLock* _bannerPause = nullptr;
  CrosspromoController* _crosspromoController = nullptr;
  CrosspromoLoadManager* _crosspromoLoadManager = nullptr;
  CrosspromoAdsViewController* _adsViewController = nullptr;
  core::SerializedPrefsBool _available{BigIconAvailablePrefs, false};
};

}  // namespace plexa
