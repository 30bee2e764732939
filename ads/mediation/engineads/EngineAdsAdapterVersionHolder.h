/*
 * Gives the network's name as a fixed string and asks the SDK for the version at each call, so it
 * follows the linked SDK.
 */
#pragma once
#include "ads/mediation/AbstractAdapterVersionHolder.h"
#include "sdk/engineads/Advertisement.h"

namespace ads::mediation::engineads {

class EngineAdsAdapterVersionHolder : public AbstractAdapterVersionHolder {
 public:
  std::string Name() const override { return "EngineAds"; }
  /// What the SDK says of itself.
  std::string Version() const override { return sdk::engineads::Advertisement::version(); }
};

}  // namespace ads::mediation::engineads
