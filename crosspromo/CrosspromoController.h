#pragma once
#include <memory>

#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "crosspromo/CrosspromoBanner.h"
#include "crosspromo/CrosspromoInterstitial.h"
#include "crosspromo/CrosspromoRewarded.h"
#include "crosspromo/BackFillController.h"
#include "crosspromo/FeaturedController.h"
#include "crosspromo/IconController.h"

namespace ui {
class ILocalizationController;
}

namespace plexa {

class BackFillController;
class FeaturedController;
class PlexaDataHolder;

/// Owns the presenters, the back-fill and featured ads and the icons, and refreshes them
/// on each cross-promotion data update and language change.
class CrosspromoController : public engine::Behaviour, public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;

  CrosspromoController();
  ~CrosspromoController() override;

  void Inject(di::Container& c) override;
  void Initialize() override;
  void Dispose() override;

  /// The presenters and the back-fill and featured ads exist: its initialise step has run.
  bool HasAds() const { return _banner && _backFill && _featured; }
  CrosspromoBanner& Banner() { return *_banner; }
  CrosspromoInterstitial& Interstitial() { return *_interstitial; }
  CrosspromoRewarded& Rewarded() { return *_rewarded; }
  BackFillController& BackFill() { return *_backFill; }
  FeaturedController& Featured() { return *_featured; }
  IconController& Icon() { return *_icon; }

 private:
  void BackFillRefresh();
  void FeaturedRefresh();
  void IconRefresh();

  di::Container* _diContainer = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  PlexaDataHolder* _plexaDataHolder = nullptr;
  std::unique_ptr<CrosspromoBanner> _banner;
  std::unique_ptr<CrosspromoInterstitial> _interstitial;
  std::unique_ptr<CrosspromoRewarded> _rewarded;
  std::unique_ptr<BackFillController> _backFill;
  std::unique_ptr<FeaturedController> _featured;
  std::unique_ptr<IconController> _icon;
  engine::Connections _subscriptions;
};

}  // namespace plexa
