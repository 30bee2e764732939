#pragma once
#include <string>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IRewardZone.h"
#include "ads/mediation/ironsource/IronSourceAdapter.h"
#include "engine/Event.h"
#include "sdk/ironsource/Types.h"

namespace ads::mediation::ironsource {

/// One demand-only rewarded-video instance (the zone id); readiness is the SDK's. It hears
/// every instance's events and acts on those whose instance id contains its own.
class IronSourceRewardZone : public AbstractAdsZone<IronSourceAdapter>, public IRewardZone {
 public:
  IronSourceRewardZone(IronSourceAdapter& adapter, const plexa::MediationZoneData& zoneData);

  AdType GetAdType() const override { return AdType::Rewarded; }
  bool IsLoaded() override;
  /// An instance already available answers nothing.
  void Load() override;
  /// Does nothing: a loaded instance stays loaded.
  void Dispose() override {}
  /// The tag is not used.
  void Show(const std::string& tag) override;

 private:
  bool Own(const std::string& instanceId) const { return instanceId.find(ZoneData().ZoneId) != std::string::npos; }
  void RewardedVideoAdOpenedDemandOnlyEvent(const std::string& instanceId);
  void RewardedVideoAdClosedDemandOnlyEvent(const std::string& instanceId);
  void RewardedVideoAdLoadedDemandOnlyEvent(const std::string& instanceId);
  void RewardedVideoAdRewardedDemandOnlyEvent(const std::string& instanceId);
  void RewardedVideoAdShowFailedDemandOnlyEvent(const std::string& instanceId, const sdk::ironsource::IronSourceError& error);
  void RewardedVideoAdClickedDemandOnlyEvent(const std::string& instanceId);
  void RewardedVideoAdLoadFailedDemandOnlyEvent(const std::string& instanceId, const sdk::ironsource::IronSourceError& error);

  // Last, so the SDK stops calling before anything else of the zone goes.
  engine::Connections subscriptions_;
};

}  // namespace ads::mediation::ironsource
