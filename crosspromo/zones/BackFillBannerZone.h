#pragma once
#include "crosspromo/zones/BackFillAdapter.h"
#include "crosspromo/zones/CrosspromoBannerZone.h"

namespace plexa::crosspromo::zones {

/// The back-fill banner: subscribes at its first show.
class BackFillBannerZone : public CrosspromoBannerZone<BackFillAdapter> {
 public:
  using CrosspromoBannerZone::CrosspromoBannerZone;

 protected:
  plexa::ICrosspromoBanner& Banner() override { return _crosspromoController->BackFill().Banner(); }
};

}  // namespace plexa::crosspromo::zones
