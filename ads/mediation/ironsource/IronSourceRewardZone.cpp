/*
 * Drives one rewarded-video instance, sending requests to the SDK by zone id and sorting the
 * shared events with Own. No readiness is stored: Load and Show go through IsLoaded, which asks
 * the SDK each time. The events serve to clear the loading flag and to report to the adapter. A
 * round runs Load, loaded, Show, opened, then rewarded and closed as the SDK sends them.
 */
#include "ads/mediation/ironsource/IronSourceRewardZone.h"

#include "sdk/ironsource/IronSource.h"
#include "sdk/ironsource/IronSourceEvents.h"

namespace ads::mediation::ironsource {

using sdk::ironsource::IronSource;
using sdk::ironsource::IronSourceError;
using sdk::ironsource::IronSourceEvents;

IronSourceRewardZone::IronSourceRewardZone(IronSourceAdapter& adapter, const plexa::MediationZoneData& zoneData)
    : AbstractAdsZone(adapter, zoneData, AdType::Rewarded) {
  // Subscribing in the constructor lets the zone hear events before its first Load; an event for
  // another instance ends at the handler's Own check.
  subscriptions_ += IronSourceEvents::onRewardedVideoAdOpenedDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { RewardedVideoAdOpenedDemandOnlyEvent(i); });
  subscriptions_ += IronSourceEvents::onRewardedVideoAdClosedDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { RewardedVideoAdClosedDemandOnlyEvent(i); });
  subscriptions_ += IronSourceEvents::onRewardedVideoAdLoadedDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { RewardedVideoAdLoadedDemandOnlyEvent(i); });
  subscriptions_ += IronSourceEvents::onRewardedVideoAdRewardedDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { RewardedVideoAdRewardedDemandOnlyEvent(i); });
  subscriptions_ += IronSourceEvents::onRewardedVideoAdShowFailedDemandOnlyEvent.Subscribe(
      [this](const std::string& i, const IronSourceError& e) { RewardedVideoAdShowFailedDemandOnlyEvent(i, e); });
  subscriptions_ += IronSourceEvents::onRewardedVideoAdClickedDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { RewardedVideoAdClickedDemandOnlyEvent(i); });
  subscriptions_ += IronSourceEvents::onRewardedVideoAdLoadFailedDemandOnlyEvent.Subscribe(
      [this](const std::string& i, const IronSourceError& e) { RewardedVideoAdLoadFailedDemandOnlyEvent(i, e); });
}

bool IronSourceRewardZone::IsLoaded() {
  return IronSource::Agent().isISDemandOnlyRewardedVideoAvailable(ZoneData().ZoneId);
}

void IronSourceRewardZone::Load() {
  // Tested before the loading flag is set: returning after it would leave the flag on, with no
  // request made whose loaded or failed event could clear it.
  if (IsLoaded()) return;
  SetLoadingInProgress(true);
  IronSource::Agent().loadISDemandOnlyRewardedVideo(ZoneData().ZoneId);
}

void IronSourceRewardZone::Show(const std::string&) {
  // Asked again here because the ad may have gone since the caller last looked; if it has, Show
  // ends with no report.
  if (IsLoaded()) IronSource::Agent().showISDemandOnlyRewardedVideo(ZoneData().ZoneId);
}

void IronSourceRewardZone::RewardedVideoAdLoadedDemandOnlyEvent(const std::string& instanceId) {
  if (!Own(instanceId)) return;
  // Loading ends before the reports, so code they run finds the zone no longer loading.
  SetLoadingInProgress(false);
  _adapter->Loaded(&ZoneData(), AdType::Rewarded);
  Loaded();
}

void IronSourceRewardZone::RewardedVideoAdLoadFailedDemandOnlyEvent(const std::string& instanceId,
                                                                    const IronSourceError& error) {
  if (!Own(instanceId)) return;
  SetLoadingInProgress(false);
  _adapter->FailedLoad(&ZoneData(), AdType::Rewarded, error.description);
  FailedLoaded();
}

void IronSourceRewardZone::RewardedVideoAdOpenedDemandOnlyEvent(const std::string& instanceId) {
  if (Own(instanceId)) _adapter->Showed(&ZoneData(), AdType::Rewarded);
}

void IronSourceRewardZone::RewardedVideoAdShowFailedDemandOnlyEvent(const std::string& instanceId,
                                                                    const IronSourceError&) {
  // A failed show changes no state here; whether the ad can be tried again is the SDK's answer in
  // IsLoaded.
  if (Own(instanceId)) _adapter->FailedShowed(&ZoneData(), AdType::Rewarded);
}

void IronSourceRewardZone::RewardedVideoAdRewardedDemandOnlyEvent(const std::string& instanceId) {
  // The reward has its own event and no state links it to the close, so the two may come in either
  // order and each is still reported.
  if (Own(instanceId)) _adapter->RewardReceived(&ZoneData(), "");
}

void IronSourceRewardZone::RewardedVideoAdClickedDemandOnlyEvent(const std::string& instanceId) {
  if (Own(instanceId)) _adapter->Clicked(&ZoneData(), AdType::Rewarded);
}

void IronSourceRewardZone::RewardedVideoAdClosedDemandOnlyEvent(const std::string& instanceId) {
  if (Own(instanceId)) _adapter->Closed(&ZoneData(), AdType::Rewarded);
}

}  // namespace ads::mediation::ironsource
