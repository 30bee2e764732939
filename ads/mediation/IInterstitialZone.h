/*
 * Adds a tagged show; virtual inheritance shares one IAdsZone with AbstractAdsZone.
 */
#pragma once
#include <string>

#include "ads/mediation/IAdsZone.h"

namespace ads::mediation {

class IInterstitialZone : public virtual IAdsZone {
 public:
  virtual void Show(const std::string& tag) = 0;
};

}  // namespace ads::mediation
