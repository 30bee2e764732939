#pragma once
#include "plexa/MediationData.h"

namespace ads::mediation {

/// Which networks and zones the remote data enables. "Set" means present and not blank.
struct MediationFactoryChecker {
  static bool CheckAdapterStatus(const plexa::MediationData& data, plexa::MediationNetwork network);
  static bool CheckZoneStatus(const plexa::MediationZoneData& zoneData);
};

}  // namespace ads::mediation
