/*
 * Carries zone reports to the one MediationAdBehavior: each relay turns the zone pointer into an
 * id string and calls the matching method there on the calling thread. Inject fills the pointers
 * that Init and the relays use without a check, so it must run before either. The relays take no
 * lock and write no member of this class.
 */
#include "ads/mediation/AbstractMediationNetworkAdapter.h"

#include "ads/mediation/MediationAdBehavior.h"
#include "ads/mediation/MediationController.h"
#include "core/DebugServiceTagConsts.h"
#include "plexa/PlexaEnum.h"

namespace ads::mediation {

void AbstractMediationNetworkAdapter::Inject(di::Container& c) {
  _debugService = &c.Resolve<core::IDebugService>();
  _askForConsent = &c.Resolve<IAskForConsent>();
  _plexaDataHolder = &c.Resolve<plexa::PlexaDataHolder>();
  _mediationController = &c.Resolve<MediationController>();
  _mediationAdBehavior = &c.Resolve<MediationAdBehavior>();
}

void AbstractMediationNetworkAdapter::Init() {
  _debugService->Log(core::DebugServiceTagConsts::ADS, "Adapter initiating: " + std::string(plexa::EnumName(Network())));
}

// If the enum name is AdMob and the zone id is z1, the result is AdMob<z1>; a null zone gives
// AdMob alone. An empty zone id still adds the brackets: AdMob<>.
std::string AbstractMediationNetworkAdapter::AdBehaviorId(const MediationZoneDataProxy* zoneData) const {
  std::string id(plexa::EnumName(Network()));
  if (zoneData) id += "<" + zoneData->ZoneId + ">";
  return id;
}

void AbstractMediationNetworkAdapter::Loaded(const MediationZoneDataProxy* z, AdType t) {
  _mediationAdBehavior->Loaded(AdBehaviorId(z), t);
}
void AbstractMediationNetworkAdapter::FailedLoad(const MediationZoneDataProxy* z, AdType t, const std::string& error) {
  _mediationAdBehavior->FailedLoad(AdBehaviorId(z), t, error);
}
void AbstractMediationNetworkAdapter::Closed(const MediationZoneDataProxy* z, AdType t) {
  _mediationAdBehavior->Closed(AdBehaviorId(z), t);
}
void AbstractMediationNetworkAdapter::Finished(const MediationZoneDataProxy* z, AdType t) {
  _mediationAdBehavior->Finished(AdBehaviorId(z), t);
}
void AbstractMediationNetworkAdapter::Showed(const MediationZoneDataProxy* z, AdType t) {
  _mediationAdBehavior->Showed(AdBehaviorId(z), t);
}
void AbstractMediationNetworkAdapter::FailedShowed(const MediationZoneDataProxy* z, AdType t) {
  _mediationAdBehavior->FailedShowed(AdBehaviorId(z), t);
}
void AbstractMediationNetworkAdapter::Clicked(const MediationZoneDataProxy* z, AdType t) {
  _mediationAdBehavior->Clicked(AdBehaviorId(z), t);
}
// The tag passed here does not reach the reward handlers, so changing it in a zone leaves the
// report as it was.
void AbstractMediationNetworkAdapter::RewardReceived(const MediationZoneDataProxy* z, const std::string& tag) {
  _mediationAdBehavior->RewardRecieved(AdBehaviorId(z), tag);
}

}  // namespace ads::mediation
