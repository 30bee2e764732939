#pragma once

namespace ads::mediation {

/// The native-ads service of the other platform's ad identifier prompt.
class INativeAdsService {
 public:
  virtual ~INativeAdsService() = default;
  virtual void RequestIdfa() = 0;
};

}  // namespace ads::mediation
