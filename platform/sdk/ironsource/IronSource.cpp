// The IronSource stand-in: per-instance loads answer by the kit's draws, shown ads play on
// the kit's ad screen, and every event comes by the kit's mode.
#include "sdk/ironsource/IronSource.h"

#include "engine/Log.h"
#include "sdk/ironsource/IronSourceEvents.h"

namespace sdk::ironsource {

// Runs interstitial and rewarded instances through one shared load path and one shared show path,
// with the kind choosing the ready map and the events to raise. The public methods log their call
// and pass on to LoadInstance, ShowInstance or Ready; a load's answer sets the instance's ready
// mark, and a show reads and normally clears it. The agent's mutex guards its flags and both maps
// and is released before an event is raised or the kit is called, since subscribers may call the
// agent again. The events are static, so their subscribers last until they disconnect or Clear
// runs.
IronSourceEvents::InstanceEvent IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent;
IronSourceEvents::InstanceErrorEvent IronSourceEvents::onInterstitialAdLoadFailedDemandOnlyEvent;
IronSourceEvents::InstanceEvent IronSourceEvents::onInterstitialAdOpenedDemandOnlyEvent;
IronSourceEvents::InstanceErrorEvent IronSourceEvents::onInterstitialAdShowFailedDemandOnlyEvent;
IronSourceEvents::InstanceEvent IronSourceEvents::onInterstitialAdClickedDemandOnlyEvent;
IronSourceEvents::InstanceEvent IronSourceEvents::onInterstitialAdClosedDemandOnlyEvent;
IronSourceEvents::InstanceEvent IronSourceEvents::onRewardedVideoAdLoadedDemandOnlyEvent;
IronSourceEvents::InstanceErrorEvent IronSourceEvents::onRewardedVideoAdLoadFailedDemandOnlyEvent;
IronSourceEvents::InstanceEvent IronSourceEvents::onRewardedVideoAdOpenedDemandOnlyEvent;
IronSourceEvents::InstanceErrorEvent IronSourceEvents::onRewardedVideoAdShowFailedDemandOnlyEvent;
IronSourceEvents::InstanceEvent IronSourceEvents::onRewardedVideoAdRewardedDemandOnlyEvent;
IronSourceEvents::InstanceEvent IronSourceEvents::onRewardedVideoAdClickedDemandOnlyEvent;
IronSourceEvents::InstanceEvent IronSourceEvents::onRewardedVideoAdClosedDemandOnlyEvent;

void IronSourceEvents::Clear() {
  // Two loops are needed because a braced list of pointers must have one element type, and the
  // error events carry an extra argument. A new event has to be added to the list of its own type,
  // or its subscribers survive a reset.
  for (auto* e : {&onInterstitialAdReadyDemandOnlyEvent, &onInterstitialAdOpenedDemandOnlyEvent,
                  &onInterstitialAdClickedDemandOnlyEvent, &onInterstitialAdClosedDemandOnlyEvent,
                  &onRewardedVideoAdLoadedDemandOnlyEvent, &onRewardedVideoAdOpenedDemandOnlyEvent,
                  &onRewardedVideoAdRewardedDemandOnlyEvent, &onRewardedVideoAdClickedDemandOnlyEvent,
                  &onRewardedVideoAdClosedDemandOnlyEvent})
    e->Clear();
  for (auto* e : {&onInterstitialAdLoadFailedDemandOnlyEvent, &onInterstitialAdShowFailedDemandOnlyEvent,
                  &onRewardedVideoAdLoadFailedDemandOnlyEvent, &onRewardedVideoAdShowFailedDemandOnlyEvent})
    e->Clear();
}

// ---------------------------------------------------------------- IronSource

IronSourceAgent& IronSource::Agent() {
  // A function-local static, so the agent is built on first use and stays at one address, which
  // the load answers rely on when they capture it.
  static IronSourceAgent agent;
  return agent;
}

AdNetworkKit& IronSource::Kit() {
  static AdNetworkKit kit("IronSource");
  return kit;
}

// Resets the kit, then the subscribers, then the agent's own state; the agent's lock is taken only
// inside its own Reset.
void IronSource::Reset() {
  Kit().Reset();
  IronSourceEvents::Clear();
  Agent().Reset();
}

// ---------------------------------------------------------------- IronSourceAgent

void IronSourceAgent::validateIntegration() {
  IronSource::Kit().Record("validateIntegration");
  engine::Log::Info("IronSource: integration is complete");
}

void IronSourceAgent::initISDemandOnly(const std::string& appKey, const std::vector<std::string>& adUnits) {
  std::string call = "initISDemandOnly " + appKey;
  // Units are appended in the order given: key "k" with "interstitial" and "rewardedvideo" logs
  // "initISDemandOnly k interstitial rewardedvideo". The units are not stored, so they do not
  // limit which kinds can be loaded.
  for (const auto& unit : adUnits) call += " " + unit;
  IronSource::Kit().Record(call);
  std::lock_guard lock(mutex_);
  initialized_ = true;
}

void IronSourceAgent::onApplicationPause(bool paused) {
  IronSource::Kit().Record(std::string("onApplicationPause ") + (paused ? "true" : "false"));
}

bool IronSourceAgent::initialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void IronSourceAgent::SetReadyStaysAfterShow(bool stays) {
  std::lock_guard lock(mutex_);
  // Read at the moment of each show, so a change affects later shows and not marks already
  // cleared.
  readyStaysAfterShow_ = stays;
}

void IronSourceAgent::Reset() {
  std::lock_guard lock(mutex_);
  initialized_ = false;
  readyStaysAfterShow_ = false;
  interstitialReady_.clear();
  rewardedReady_.clear();
}

void IronSourceAgent::loadISDemandOnlyInterstitial(const std::string& id) {
  IronSource::Kit().Record("loadISDemandOnlyInterstitial " + id);
  LoadInstance(Kind::Interstitial, id);
}
// Readiness queries leave no entry in the call log, unlike loads and shows.
bool IronSourceAgent::isISDemandOnlyInterstitialReady(const std::string& id) { return Ready(Kind::Interstitial, id); }
void IronSourceAgent::showISDemandOnlyInterstitial(const std::string& id) {
  IronSource::Kit().Record("showISDemandOnlyInterstitial " + id);
  ShowInstance(Kind::Interstitial, id);
}

void IronSourceAgent::loadISDemandOnlyRewardedVideo(const std::string& id) {
  IronSource::Kit().Record("loadISDemandOnlyRewardedVideo " + id);
  LoadInstance(Kind::Rewarded, id);
}
bool IronSourceAgent::isISDemandOnlyRewardedVideoAvailable(const std::string& id) { return Ready(Kind::Rewarded, id); }
void IronSourceAgent::showISDemandOnlyRewardedVideo(const std::string& id) {
  IronSource::Kit().Record("showISDemandOnlyRewardedVideo " + id);
  ShowInstance(Kind::Rewarded, id);
}

bool IronSourceAgent::Ready(Kind kind, const std::string& id) const {
  std::lock_guard lock(mutex_);
  // Picks the map directly because ReadyMap is not const and cannot be called from this const
  // method. The same id may be ready as one kind and not as the other.
  const auto& ready = kind == Kind::Interstitial ? interstitialReady_ : rewardedReady_;
  auto it = ready.find(id);
  return it != ready.end() && it->second;
}

// There is no check for a load already under way or an ad already ready: each call asks the kit
// for its own answer. The callbacks capture this, so the agent must outlive pending answers.
void IronSourceAgent::LoadInstance(Kind kind, const std::string& id) {
  const bool interstitial = kind == Kind::Interstitial;
  IronSource::Kit().AnswerLoad(
      id,
      [this, kind, id, interstitial] {
        {
          std::lock_guard lock(mutex_);
          // Marked before the event is raised, so a subscriber that shows the ad at once finds it
          // ready.
          ReadyMap(kind)[id] = true;
        }
        (interstitial ? IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent
                      : IronSourceEvents::onRewardedVideoAdLoadedDemandOnlyEvent)
            .Raise(id);
      },
      [this, kind, id, interstitial](const std::string& text) {
        {
          std::lock_guard lock(mutex_);
          // A failed reload also withdraws an ad that an earlier load had made ready, so a show
          // after it is reported as failed.
          ReadyMap(kind)[id] = false;
        }
        (interstitial ? IronSourceEvents::onInterstitialAdLoadFailedDemandOnlyEvent
                      : IronSourceEvents::onRewardedVideoAdLoadFailedDemandOnlyEvent)
            .Raise(id, IronSourceError{text});
      });
}

void IronSourceAgent::ShowInstance(Kind kind, const std::string& id) {
  const bool interstitial = kind == Kind::Interstitial;
  AdNetworkKit& kit = IronSource::Kit();
  bool ready = false;
  {
    std::lock_guard lock(mutex_);
    auto& map = ReadyMap(kind);
    // Indexing adds an unknown id as false, so an instance that was never loaded takes the same
    // failure path as one already shown.
    ready = map[id];
    // Checking and clearing under one lock means two threads showing the same instance cannot both
    // use one load. With readyStaysAfterShow_ set, the mark stays and one load allows repeated
    // shows.
    if (ready && !readyStaysAfterShow_) map[id] = false;
  }
  if (!ready) {
    // The failure goes through the kit rather than being raised here, so it follows the kit's
    // delivery mode like the other events. The id is copied because the caller's string may be
    // gone by then.
    kit.Deliver([id, interstitial] {
      (interstitial ? IronSourceEvents::onInterstitialAdShowFailedDemandOnlyEvent
                    : IronSourceEvents::onRewardedVideoAdShowFailedDemandOnlyEvent)
          .Raise(id, IronSourceError{"Show called when no ad is available"});
    });
    return;
  }
  // Stays empty for an interstitial, which has no reward to report; for a rewarded ad it raises
  // the rewarded event, separately from the closed event below.
  std::function<void()> earned;
  if (!interstitial) earned = [id] { IronSourceEvents::onRewardedVideoAdRewardedDemandOnlyEvent.Raise(id); };
  kit.PlayFullScreen(id, std::move(earned), [id, interstitial] {
    (interstitial ? IronSourceEvents::onInterstitialAdClosedDemandOnlyEvent
                  : IronSourceEvents::onRewardedVideoAdClosedDemandOnlyEvent)
        .Raise(id);
  });
  kit.Deliver([id, interstitial] {
    (interstitial ? IronSourceEvents::onInterstitialAdOpenedDemandOnlyEvent
                  : IronSourceEvents::onRewardedVideoAdOpenedDemandOnlyEvent)
        .Raise(id);
  });
}

}  // namespace sdk::ironsource
