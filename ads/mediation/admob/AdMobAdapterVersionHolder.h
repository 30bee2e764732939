/*
 * Gives AdMob's name and version as fixed literals, so the version does not follow the linked SDK.
 */
#pragma once
#include "ads/mediation/AbstractAdapterVersionHolder.h"

namespace ads::mediation::admob {

class AdMobAdapterVersionHolder : public AbstractAdapterVersionHolder {
 public:
  std::string Name() const override { return "AdMob"; }
  std::string Version() const override { return "6.0.0"; }
};

}  // namespace ads::mediation::admob
