#pragma once
#include "crosspromo/zones/CrosspromoBannerZone.h"
#include "crosspromo/zones/FeaturedAdapter.h"

namespace plexa::crosspromo::zones {

/// The featured banner: unlike the other zones it subscribes at its first load, so it relays
/// the featured banner's events from then on.
class FeaturedBannerZone : public CrosspromoBannerZone<FeaturedAdapter> {
 public:
  using CrosspromoBannerZone::CrosspromoBannerZone;

  void Load() override {
    Subscribe();
    CrosspromoBannerZone::Load();
  }

 protected:
  plexa::ICrosspromoBanner& Banner() override { return _crosspromoController->Featured().Banner(); }
};

}  // namespace plexa::crosspromo::zones
