#pragma once
#include "ads/mediation/AbstractMediationAds.h"
#include "ads/mediation/IBannerZone.h"

namespace ads::mediation {

class MediationBanner : public AbstractMediationAds {
 public:
  MediationBanner(std::vector<std::shared_ptr<IAdsZone>> zones, float timeout)
      : AbstractMediationAds(std::move(zones), timeout, AdType::Banner) {}

  /// The banner zone on screen, or null.
  IBannerZone* ShowedBannerZone() const { return _showedBannerZone; }
  /// Takes the shown banner away, then shows the first loaded zone (if any).
  void Show();
  /// Shows this zone (nothing when null).
  void Show(IAdsZone* zone);
  void Hide();
  /// Passed to the zone on screen.
  void Pause(bool status);

 private:
  IBannerZone* _showedBannerZone = nullptr;
};

}  // namespace ads::mediation
