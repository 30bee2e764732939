/*
 * Adds banner showing, hiding and pausing to the shared zone logic, while a derived class supplies
 * the banner itself. Without the controller's ads, all three do nothing.
 */
#pragma once
#include "ads/mediation/IBannerZone.h"
#include "crosspromo/zones/AbstractCrosspromoZone.h"

namespace plexa::crosspromo::zones {

/// A cross-promotion banner zone; both sources' banners pause the one banner presenter.
template <class TAdapter>
class CrosspromoBannerZone : public AbstractCrosspromoZone<TAdapter, ads::mediation::IBannerZone, ads::AdType::Banner> {
 public:
  using AbstractCrosspromoZone<TAdapter, ads::mediation::IBannerZone, ads::AdType::Banner>::AbstractCrosspromoZone;

  void Show() override {
    // Subscribing comes first, so that the show event of this very call is relayed too.
    this->Subscribe();
    if (this->AdOrNull()) Banner().Show();
  }
  void Hide() override {
    if (this->AdOrNull()) Banner().Hide();
  }
  void Pause(bool status) override {
    if (this->_crosspromoController->HasAds()) this->_crosspromoController->Banner().Pause(status);
  }

 protected:
  virtual plexa::ICrosspromoBanner& Banner() = 0;
  // Readiness and events thus come from the same banner that is shown.
  plexa::ICrosspromoBaseAd& Ad() override { return Banner(); }
};

}  // namespace plexa::crosspromo::zones
