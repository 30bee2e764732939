/*
 * Drives one interstitial instance: requests go to the SDK by zone id, and answers come back as
 * events shared by all instances, which each handler filters with Own. _isLoaded joins the two
 * sides: the ready event sets it, and a failed load or a show clears it. A full round is Load,
 * ready, Show, opened, closed, and the adapter hears of each step the SDK reports.
 */
#include "ads/mediation/ironsource/IronSourceInterstitialZone.h"

#include "sdk/ironsource/IronSource.h"
#include "sdk/ironsource/IronSourceEvents.h"

namespace ads::mediation::ironsource {

using sdk::ironsource::IronSource;
using sdk::ironsource::IronSourceError;
using sdk::ironsource::IronSourceEvents;

IronSourceInterstitialZone::IronSourceInterstitialZone(IronSourceAdapter& adapter,
                                                       const plexa::MediationZoneData& zoneData)
    : AbstractAdsZone(adapter, zoneData, AdType::Interstitial) {
  // The handlers capture this without owning the zone, so they are valid only while the
  // connections in subscriptions_ last.
  subscriptions_ += IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { InterstitialAdReadyDemandOnlyEvent(i); });
  subscriptions_ += IronSourceEvents::onInterstitialAdLoadFailedDemandOnlyEvent.Subscribe(
      [this](const std::string& i, const IronSourceError& e) { InterstitialAdLoadFailedDemandOnlyEvent(i, e); });
  subscriptions_ += IronSourceEvents::onInterstitialAdShowFailedDemandOnlyEvent.Subscribe(
      [this](const std::string& i, const IronSourceError& e) { InterstitialAdShowFailedDemandOnlyEvent(i, e); });
  subscriptions_ += IronSourceEvents::onInterstitialAdClickedDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { InterstitialAdClickedDemandOnlyEvent(i); });
  subscriptions_ += IronSourceEvents::onInterstitialAdOpenedDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { InterstitialAdOpenedDemandOnlyEvent(i); });
  subscriptions_ += IronSourceEvents::onInterstitialAdClosedDemandOnlyEvent.Subscribe(
      [this](const std::string& i) { InterstitialAdClosedDemandOnlyEvent(i); });
}

bool IronSourceInterstitialZone::IsLoaded() {
  // The local flag is tested first, so the SDK is not asked until a ready event has come.
  return _isLoaded.load() && IronSource::Agent().isISDemandOnlyInterstitialReady(ZoneData().ZoneId);
}

void IronSourceInterstitialZone::Load() {
  // Stays on until the ready or load-failed event for this instance clears it.
  SetLoadingInProgress(true);
  IronSource::Agent().loadISDemandOnlyInterstitial(ZoneData().ZoneId);
}

void IronSourceInterstitialZone::Show(const std::string&) {
  if (!IsLoaded()) return;
  // Cleared before the SDK call, so a second Show returns at once and the zone needs a new ready
  // event first.
  _isLoaded = false;
  IronSource::Agent().showISDemandOnlyInterstitial(ZoneData().ZoneId);
}

void IronSourceInterstitialZone::InterstitialAdReadyDemandOnlyEvent(const std::string& instanceId) {
  if (!Own(instanceId)) return;
  SetLoadingInProgress(false);
  // Set before the reports, so code they run that asks IsLoaded already sees the new ad.
  _isLoaded = true;
  _adapter->Loaded(&ZoneData(), AdType::Interstitial);
  Loaded();
}

void IronSourceInterstitialZone::InterstitialAdLoadFailedDemandOnlyEvent(const std::string& instanceId,
                                                                         const IronSourceError& error) {
  if (!Own(instanceId)) return;
  _isLoaded = false;
  SetLoadingInProgress(false);
  _adapter->FailedLoad(&ZoneData(), AdType::Interstitial, error.description);
  FailedLoaded();
}

void IronSourceInterstitialZone::InterstitialAdOpenedDemandOnlyEvent(const std::string& instanceId) {
  if (Own(instanceId)) _adapter->Showed(&ZoneData(), AdType::Interstitial);
}

void IronSourceInterstitialZone::InterstitialAdShowFailedDemandOnlyEvent(const std::string& instanceId,
                                                                         const IronSourceError&) {
  // Show has already cleared _isLoaded, so a failed show leaves only the report to make, and the
  // zone has to load again.
  if (Own(instanceId)) _adapter->FailedShowed(&ZoneData(), AdType::Interstitial);
}

void IronSourceInterstitialZone::InterstitialAdClickedDemandOnlyEvent(const std::string& instanceId) {
  if (Own(instanceId)) _adapter->Clicked(&ZoneData(), AdType::Interstitial);
}

void IronSourceInterstitialZone::InterstitialAdClosedDemandOnlyEvent(const std::string& instanceId) {
  if (Own(instanceId)) _adapter->Closed(&ZoneData(), AdType::Interstitial);
}

}  // namespace ads::mediation::ironsource
