/*
 * Chooses between a zone's default and secondary id; a missing default becomes an empty string.
 */
#include "ads/mediation/MediationUtils.h"

#include "engine/Application.h"

namespace ads::mediation {

std::string MediationUtils::GetZoneId(const plexa::MediationZoneData& zoneData, AdType adType) {
  const std::string defaultId = zoneData.DefaultZoneId.value_or("");
  if (adType == AdType::Banner && zoneData.Network == plexa::MediationNetwork::Yandex && zoneData.SecondaryZoneId &&
      !zoneData.SecondaryZoneId->empty()) {
    // At 320 dpi the density is 2, so 1600 pixels count as 800 and pass 728. A zero dpi counts as
    // density 1.
    const float density = engine::Screen::dpi() / 160.0f;
    const float width = static_cast<float>(engine::Screen::width()) / (density > 0 ? density : 1.0f);
    return width > 728.0f ? *zoneData.SecondaryZoneId : defaultId;
  }
  return defaultId;
}

}  // namespace ads::mediation
