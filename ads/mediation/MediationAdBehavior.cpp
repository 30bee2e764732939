/*
 * Routes each ask by ad type to the holder the controller gives at that moment. Without a holder,
 * availability is false and the other calls do nothing. Show also stores the tag, which the
 * adapters' later reports read back.
 */
#include "ads/mediation/MediationAdBehavior.h"

#include "ads/mediation/MediationBanner.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationInterstitial.h"
#include "ads/mediation/MediationReward.h"

namespace ads::mediation {

void MediationAdBehavior::Inject(di::Container& c) { _mediationController = &c.Resolve<MediationController>(); }

bool MediationAdBehavior::IsAvailable(AdType adType) {
  switch (adType) {
    case AdType::Banner: return _mediationController->MediationBanner() && _mediationController->MediationBanner()->IsAvailable();
    case AdType::Interstitial:
      return _mediationController->MediationInterstitial() && _mediationController->MediationInterstitial()->IsAvailable();
    case AdType::Rewarded: return _mediationController->MediationReward() && _mediationController->MediationReward()->IsAvailable();
    default: return false;
  }
}

void MediationAdBehavior::Show(AdType adType, const std::string& tag) {
  switch (adType) {
    case AdType::Rewarded:
      if (auto* holder = _mediationController->MediationReward()) {
        // The tag is stored before the holder shows, because a report raised during the show would
        // otherwise carry the previous tag. Swapping in a whole new string lets a reader on
        // another thread finish with the old one.
        _adTag.store(std::make_shared<const std::string>(tag));
        holder->Show(tag);
      }
      break;
    case AdType::Interstitial:
      if (auto* holder = _mediationController->MediationInterstitial()) {
        _adTag.store(std::make_shared<const std::string>(tag));
        holder->Show(tag);
      }
      break;
    case AdType::Banner:
      // The tag argument is dropped for banners, and the stored tag stays as it was.
      if (auto* holder = _mediationController->MediationBanner()) holder->Show();
      break;
    default: break;
  }
}

void MediationAdBehavior::Hide(AdType adType) {
  if (adType != AdType::Banner) return;
  if (auto* holder = _mediationController->MediationBanner()) holder->Hide();
}

void MediationAdBehavior::SetBannerPause(bool status) {
  if (auto* holder = _mediationController->MediationBanner()) holder->Pause(status);
}

}  // namespace ads::mediation
