#pragma once
#include <string>

#include "ads/mediation/AbstractMediationAds.h"
#include "ads/mediation/IInterstitialZone.h"

namespace ads::mediation {

class MediationInterstitial : public AbstractMediationAds {
 public:
  MediationInterstitial(std::vector<std::shared_ptr<IAdsZone>> zones, float timeout)
      : AbstractMediationAds(std::move(zones), timeout, AdType::Interstitial) {}

  /// Shows the first loaded zone; with none, nothing and nothing reported.
  void Show(const std::string& tag) { Show(tag, GetAdsZone()); }
  void Show(const std::string& tag, IAdsZone* zone) {
    if (auto* z = dynamic_cast<IInterstitialZone*>(zone)) z->Show(tag);
  }
};

}  // namespace ads::mediation
