#pragma once
#include <string>

#include "plexa/MediationNetwork.h"

namespace ads::mediation {

/// A zone's identity: its network and its id there (empty for networks that need none).
struct MediationZoneDataProxy {
  plexa::MediationNetwork Network = plexa::MediationNetwork::Unknown;
  std::string ZoneId;
};

}  // namespace ads::mediation
