#pragma once
#include <string>

#include "ads/AdType.h"
#include "plexa/MediationData.h"

namespace ads::mediation {

struct MediationUtils {
  /// The zone's id: a Yandex banner with a secondary id uses it on screens wider than 728
  /// density-independent pixels; everything else uses the default id.
  static std::string GetZoneId(const plexa::MediationZoneData& zoneData, AdType adType);
};

}  // namespace ads::mediation
