/*
 * Passes loads made by hand to the holder of the ad type, and follows a rewarded ad through its
 * events to decide on a reload. The reward flag links those events: cleared on showing, set on the
 * reward, read on closing. Holders are fetched from the controller at each use, because they are
 * null until the mediation has started.
 */
#include "ads/mediation/MediationManualLoader.h"

#include "ads/AdvertismentController.h"
#include "ads/mediation/MediationBanner.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationInterstitial.h"
#include "ads/mediation/MediationReward.h"
#include "ads/mediation/MediationSettings.h"

namespace ads::mediation {

void MediationManualLoader::Inject(di::Container& c) {
  _mediationController = &c.Resolve<MediationController>();
  _advertismentController = &c.Resolve<AdvertismentController>();
}

void MediationManualLoader::Initialize() {
  connections_ += _advertismentController->OnShowed().Subscribe([this](const std::string&, AdType type, const std::string&) {
    // Only a rewarded ad starts a new count; another type being shown must not wipe a reward
    // already noted.
    if (type == AdType::Rewarded) _rewardReceived = false;
  });
  connections_ += _advertismentController->OnRewardRecieved().Subscribe(
      [this](const std::string&, const std::string&) { _rewardReceived = true; });
  connections_ += _advertismentController->OnClosed().Subscribe([this](const std::string&, AdType type) {
    if (type != AdType::Rewarded) return;
    if (!MediationSettings::WaterfallsSettings(AdType::Rewarded).AutoCacheEnabled && !_rewardReceived)
      if (auto* holder = _mediationController->MediationReward()) holder->Load(true);
  });
}

void MediationManualLoader::Load(AdType adType) {
  // Stays null for a type without a holder, which the check after the switch turns into no action.
  AbstractMediationAds* holder = nullptr;
  switch (adType) {
    case AdType::Banner: holder = _mediationController->MediationBanner(); break;
    case AdType::Interstitial: holder = _mediationController->MediationInterstitial(); break;
    case AdType::Rewarded: holder = _mediationController->MediationReward(); break;
    default: break;
  }
  if (holder) holder->Load(true);
}

}  // namespace ads::mediation
