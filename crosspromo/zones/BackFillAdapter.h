#pragma once
#include "ads/mediation/AbstractMediationNetworkAdapter.h"

namespace plexa::crosspromo::zones {

/// The back-fill source as a network of the mediation; it starts nothing.
class BackFillAdapter : public ads::mediation::AbstractMediationNetworkAdapter {
 public:
  plexa::MediationNetwork Network() const override { return plexa::MediationNetwork::CrosspromoBackFill; }

  /// Puts the adapter and its three zones in the mediation's class registry.
  static void Register();
};

}  // namespace plexa::crosspromo::zones
