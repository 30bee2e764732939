#pragma once
#include <string>

#include "ads/AdType.h"
#include "ads/IAskForConsent.h"
#include "ads/mediation/MediationZoneDataProxy.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "engine/Component.h"
#include "plexa/MediationNetwork.h"
#include "plexa/PlexaDataHolder.h"

namespace ads::mediation {

class MediationAdBehavior;
class MediationController;

/// One enabled network: starts its SDK when the engine starts the component, and is the one
/// channel through which its zones report. Relays run at once on the reporting thread.
class AbstractMediationNetworkAdapter : public engine::Behaviour {
 public:
  void Inject(di::Container& c) override;
  void Start() override { Init(); }

  virtual plexa::MediationNetwork Network() const = 0;
  /// Networks extend it and call the base first.
  virtual void Init();

  // One relay per zone report; a report with no zone carries the network name alone.
  void Loaded(const MediationZoneDataProxy* zoneData, AdType adType);
  void FailedLoad(const MediationZoneDataProxy* zoneData, AdType adType, const std::string& error);
  void Closed(const MediationZoneDataProxy* zoneData, AdType adType);
  void Finished(const MediationZoneDataProxy* zoneData, AdType adType);
  void Showed(const MediationZoneDataProxy* zoneData, AdType adType);
  void FailedShowed(const MediationZoneDataProxy* zoneData, AdType adType);
  void Clicked(const MediationZoneDataProxy* zoneData, AdType adType);
  void RewardReceived(const MediationZoneDataProxy* zoneData, const std::string& tag);

  /// "{network}<{zone}>", or the network name alone.
  std::string AdBehaviorId(const MediationZoneDataProxy* zoneData) const;

 protected:
  core::IDebugService* _debugService = nullptr;
  IAskForConsent* _askForConsent = nullptr;
  plexa::PlexaDataHolder* _plexaDataHolder = nullptr;
  MediationController* _mediationController = nullptr;
  MediationAdBehavior* _mediationAdBehavior = nullptr;
};

}  // namespace ads::mediation
