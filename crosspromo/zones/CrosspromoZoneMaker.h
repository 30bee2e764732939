#pragma once
#include <memory>

#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/IAdsZone.h"

namespace plexa::crosspromo::zones {

/// The registry's maker of one cross-promotion zone class over its adapter class.
template <class Zone, class Adapter>
ads::mediation::AdaptersData::ZoneMaker CrosspromoZoneMaker() {
  return [](di::Container& c, ads::mediation::AbstractMediationNetworkAdapter& adapter, const plexa::MediationZoneData& record) {
    auto zone = std::make_shared<Zone>(static_cast<Adapter&>(adapter), record);
    zone->Inject(c);
    return std::shared_ptr<ads::mediation::IAdsZone>(zone);
  };
}

}  // namespace plexa::crosspromo::zones
