/*
 * Names the network and its version from literals, so the version does not follow the SDK by
 * itself.
 */
#pragma once
#include "ads/mediation/AbstractAdapterVersionHolder.h"

namespace ads::mediation::ironsource {

class IronSourceAdapterVersionHolder : public AbstractAdapterVersionHolder {
 public:
  std::string Name() const override { return "IronSource"; }
  std::string Version() const override { return "7.1.6-r"; }
};

}  // namespace ads::mediation::ironsource
