#pragma once
#include <atomic>
#include <string>

#include "ads/mediation/AbstractAdsZone.h"
#include "ads/mediation/IInterstitialZone.h"
#include "ads/mediation/ironsource/IronSourceAdapter.h"
#include "engine/Event.h"
#include "sdk/ironsource/Types.h"

namespace ads::mediation::ironsource {

/// One demand-only interstitial instance (the zone id). It hears every instance's events and
/// acts on those whose instance id is exactly its own.
class IronSourceInterstitialZone : public AbstractAdsZone<IronSourceAdapter>, public IInterstitialZone {
 public:
  IronSourceInterstitialZone(IronSourceAdapter& adapter, const plexa::MediationZoneData& zoneData);

  AdType GetAdType() const override { return AdType::Interstitial; }
  /// Reported ready and not shown since, and the SDK still has it.
  bool IsLoaded() override;
  void Load() override;
  /// Does nothing: a loaded instance stays loaded.
  void Dispose() override {}
  /// The tag is not used.
  void Show(const std::string& tag) override;

 private:
  bool Own(const std::string& instanceId) const { return instanceId == ZoneData().ZoneId; }
  void InterstitialAdReadyDemandOnlyEvent(const std::string& instanceId);
  void InterstitialAdLoadFailedDemandOnlyEvent(const std::string& instanceId, const sdk::ironsource::IronSourceError& error);
  void InterstitialAdShowFailedDemandOnlyEvent(const std::string& instanceId, const sdk::ironsource::IronSourceError& error);
  void InterstitialAdClickedDemandOnlyEvent(const std::string& instanceId);
  void InterstitialAdOpenedDemandOnlyEvent(const std::string& instanceId);
  void InterstitialAdClosedDemandOnlyEvent(const std::string& instanceId);

  std::atomic<bool> _isLoaded{false};
  // Last, so the SDK stops calling before anything else of the zone goes.
  engine::Connections subscriptions_;
};

}  // namespace ads::mediation::ironsource
