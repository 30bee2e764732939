#pragma once
#include "ads/mediation/INativeAdsService.h"
#include "di/Container.h"

namespace ads::mediation {

/// The native-ads service of this build: the identifier prompt belongs to the other
/// platform, so asking for it does nothing here.
class AmtNativeAdsService : public INativeAdsService {
 public:
  using Interfaces = di::Interfaces<INativeAdsService>;
  void RequestIdfa() override {}
};

}  // namespace ads::mediation
