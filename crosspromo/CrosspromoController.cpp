/*
 * Builds the cross-promotion ads and pushes fresh data into them. Inject stores the services, then
 * Initialize creates the presenters and the three controllers, fills each controller from the data
 * already held and subscribes to later changes. A data event refreshes its own controller; a
 * language change refreshes all three, because each refresh passes the current language code
 * along.
 */
#include "crosspromo/CrosspromoController.h"

#include "di/Container.h"
#include "plexa/PlexaDataHolder.h"
#include "ui/ILocalizationController.h"

namespace plexa {

CrosspromoController::CrosspromoController() = default;
CrosspromoController::~CrosspromoController() = default;

void CrosspromoController::Inject(di::Container& c) {
  _diContainer = &c;
  _localizationController = &c.Resolve<ui::ILocalizationController>();
  _plexaDataHolder = &c.Resolve<PlexaDataHolder>();
}

void CrosspromoController::Initialize() {
  _banner = _diContainer->Instantiate<CrosspromoBanner>();
  _interstitial = _diContainer->Instantiate<CrosspromoInterstitial>();
  _rewarded = _diContainer->Instantiate<CrosspromoRewarded>();
  // Shared by the back-fill and featured ads, so that Init has run on each ad before its
  // controller takes ownership.
  auto make = [this]<class Ad>() {
    auto ad = _diContainer->Instantiate<Ad>();
    ad->Init();
    return ad;
  };
  _backFill = std::make_unique<BackFillController>(make.operator()<BackFillBanner>(), make.operator()<BackFillInterstitial>(),
                                                   make.operator()<BackFillRewarded>());
  // Picks up data that arrived before the subscriptions below; without this call it would stay
  // unused until the next event.
  BackFillRefresh();
  _featured = std::make_unique<FeaturedController>(make.operator()<FeaturedBanner>(), make.operator()<FeaturedInterstitial>(),
                                                   make.operator()<FeaturedRewarded>());
  FeaturedRefresh();
  // These ads need their type in the constructor, so they are made directly and injected as a
  // second step.
  auto icon = [this](CrosspromoIconType type) {
    auto ad = std::make_unique<IconAd>(type);
    _diContainer->InjectWith(*ad);
    return ad;
  };
  _icon = std::make_unique<IconController>(icon(CrosspromoIconType::Small), icon(CrosspromoIconType::Big),
                                           icon(CrosspromoIconType::WinPopup));
  IconRefresh();
  // Subscribing comes last because the refresh methods use the controllers without a null check.
  _subscriptions += _plexaDataHolder->OnCrosspromoBackFillDataUpdated().Subscribe([this] { BackFillRefresh(); });
  _subscriptions += _plexaDataHolder->OnCrosspromoFeaturedDataUpdated().Subscribe([this] { FeaturedRefresh(); });
  _subscriptions += _plexaDataHolder->OnCrosspromoIconDataUpdated().Subscribe([this] { IconRefresh(); });
  _subscriptions += _localizationController->OnLocalizationChange().Subscribe([this](const std::string&) {
    BackFillRefresh();
    FeaturedRefresh();
    IconRefresh();
  });
}

// The handlers capture a bare this, so they must be disconnected before the object goes away.
void CrosspromoController::Dispose() { _subscriptions.Clear(); }

void CrosspromoController::BackFillRefresh() {
  const CrosspromoData* data = _plexaDataHolder->CrosspromoData();
  // Either the whole record or its back-fill part may be absent; the controller is then not called
  // and keeps what it was last given.
  if (!data || !data->BackFillData) return;
  _backFill->Refresh(*data->BackFillData, _localizationController->CurrentRawLanguageCode());
}

void CrosspromoController::FeaturedRefresh() {
  const CrosspromoData* data = _plexaDataHolder->CrosspromoData();
  if (!data || !data->FeaturedData) return;
  _featured->Refresh(*data->FeaturedData, _localizationController->CurrentRawLanguageCode());
}

void CrosspromoController::IconRefresh() {
  const CrosspromoData* data = _plexaDataHolder->CrosspromoData();
  if (!data || !data->IconData) return;
  _icon->Refresh(*data->IconData, _localizationController->CurrentRawLanguageCode());
}

}  // namespace plexa
