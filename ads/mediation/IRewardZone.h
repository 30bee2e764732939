#pragma once
#include <string>

#include "ads/mediation/IAdsZone.h"

namespace ads::mediation {

/// The reward is reported through the adapter's RewardReceived.
class IRewardZone : public virtual IAdsZone {
 public:
  virtual void Show(const std::string& tag) = 0;
};

}  // namespace ads::mediation
