/*
 * Stands between game code and the ad provider. Calls go down directly: availability and show
 * requests are filtered by ad type and the content service, then passed on. Reports come back
 * through SubscribeToProvider, whose handlers copy their arguments and queue the rest with
 * RunOnMainThread, where each is logged, in some cases traced, and raised again. Queued work
 * reaches the controller through a weak reference to self_, so it is dropped once the controller
 * is gone. The two-type Show adds a fallback through AdShowingHandler.
 */
#include "ads/AdvertismentController.h"

#include <utility>

#include "ads/AdShowingHandler.h"
#include "ads/AdTrace.h"
#include "core/DebugServiceTagConsts.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/LogExcerpt.h"

namespace ads {
namespace {

std::string Name(AdType type) { return std::string(ToString(type)); }

}  // namespace

AdvertismentController::AdvertismentController() : self_(std::make_shared<AdvertismentController*>(this)) {}

AdvertismentController::~AdvertismentController() {
  // Subscriptions go first so that no new report is queued, then the token, so that work already
  // queued finds nothing to act on.
  providerConnections_.Clear();
  self_.reset();
}

void AdvertismentController::Inject(di::Container& c) {
  _debugService = &c.Resolve<core::IDebugService>();
  _contentService = &c.Resolve<core::IContentService>();
  // May be null: each use of the provider is guarded, and Initialize still completes without one.
  _adBehavior = c.TryResolve<IAdBehavior>();
  _askForConsent = &c.Resolve<IAskForConsent>();
  _coppa = c.TryResolve<core::COPPA>();
}

void AdvertismentController::Initialize() {
  // The main-thread dispatcher is the engine's and always exists.
  SubscribeToProvider();
  // With the gate off this branch is taken whether or not an age store is bound. Subscriptions are
  // already in place, so reports made during the provider's Init are caught.
  if (!StartGateApplies || !_coppa) {
    Init();
    return;
  }
  if (_coppa->AgeExists()) {
    StartAfterAge();
    return;
  }
  gateConnection_ = _coppa->OnAgeUpdate().Subscribe([this] {
    // Cut before going on, because StartAfterAge may store the consent subscription in this same
    // field and a later Disconnect would cut that one instead.
    gateConnection_.Disconnect();
    StartAfterAge();
  });
}

void AdvertismentController::StartAfterAge() {
  if (_askForConsent->ConsentExists()) {
    Init();
    return;
  }
  // The answer itself is ignored here: a refusal starts the provider just as an agreement does.
  gateConnection_ = _askForConsent->OnConsentAnswer().Subscribe([this](bool) {
    gateConnection_.Disconnect();
    Init();
  });
}

void AdvertismentController::Dispose() { providerConnections_.Clear(); }

void AdvertismentController::Init() {
  LogAds("AdvertismentController start initiating...");
  if (_adBehavior) _adBehavior->Init();
  // Set before the event, so a listener that checks IsInitialized sees true. Both happen even with
  // no provider bound.
  isInitialized_ = true;
  onAdvertismentInit_.Raise("Master");
}

void AdvertismentController::RunOnMainThread(std::weak_ptr<AdvertismentController*> alive,
                                             std::function<void(AdvertismentController&)> action) {
  engine::MainThread::Post([alive = std::move(alive), action = std::move(action)] {
    // The lock keeps only the small pointer holder alive, not the controller, so the controller
    // must be destroyed on the thread that runs this queue.
    if (auto self = alive.lock()) action(**self);
  });
}

void AdvertismentController::SubscribeToProvider() {
  if (!_adBehavior) return;
  IAdBehavior& p = *_adBehavior;
  // Handlers capture this token instead of the controller, so a report on a network's thread never
  // touches the controller's members.
  std::weak_ptr<AdvertismentController*> alive = self_;
  // Each handler may run on an ad network's thread: it only copies the arguments and queues
  // the rest for the main thread.
  providerConnections_ += p.OnAdvertismentInit([alive](const std::string& id) {
    // The id is captured by value, since the reference need not outlive the provider's call.
    RunOnMainThread(alive, [id](AdvertismentController& self) {
      self.LogAds(id + " initialized");
      self.onAdvertismentInit_.Raise(id);
    });
  });
  providerConnections_ += p.OnLoaded([alive](const std::string& id, AdType type) {
    RunOnMainThread(alive, [id, type](AdvertismentController& self) {
      self.LogAds(id + " on loaded: " + Name(type));
      self.onLoaded_.Raise(id, type);
    });
  });
  providerConnections_ += p.OnFailedLoad([alive](const std::string& id, AdType type, const std::string& error) {
    // The network's own text: cut before it is queued, logged and kept by the debug console.
    RunOnMainThread(alive, [id, type, error = engine::LogExcerpt(error)](AdvertismentController& self) {
      self.LogAds(id + " on failed load: " + Name(type) + " with error: " + error);
      // The error text stops at the log line above; this event has no parameter for it.
      self.onFailedLoad_.Raise(id, type);
    });
  });
  providerConnections_ += p.OnClosed([alive](const std::string& id, AdType type) {
    RunOnMainThread(alive, [id, type](AdvertismentController& self) {
      self.LogAds(id + " on closed: " + Name(type));
      // For the id "AdMob<inter-1>" and an interstitial, the trace line becomes "closed
      // Interstitial AdMob inter-1".
      auto [network, zone] = AdTrace::Split(id);
      AdTrace::Write("closed", type, network, zone);
      self.onClosed_.Raise(id, type);
    });
  });
  providerConnections_ += p.OnFinished([alive](const std::string& id, AdType type) {
    RunOnMainThread(alive, [id, type](AdvertismentController& self) {
      self.LogAds(id + " on finished: " + Name(type));
      self.onFinished_.Raise(id, type);
    });
  });
  providerConnections_ += p.OnShowed([alive](const std::string& id, AdType type, const std::string& tag) {
    RunOnMainThread(alive, [id, type, tag](AdvertismentController& self) {
      self.LogAds(id + " on showed: " + Name(type));
      auto [network, zone] = AdTrace::Split(id);
      AdTrace::Write("show", type, network, zone);
      // Raised last, so the log and trace lines come before whatever the listeners write.
      self.onShowed_.Raise(id, type, tag);
    });
  });
  providerConnections_ += p.OnFailedShowed([alive](const std::string& id, AdType type) {
    RunOnMainThread(alive, [id, type](AdvertismentController& self) {
      self.LogAds(id + " on failed showed: " + Name(type));
      auto [network, zone] = AdTrace::Split(id);
      // The extra word "show" tells which step failed: the line ends in "show" after the zone.
      AdTrace::Write("failed", type, network, zone, "show", true);
      self.onFailedShowed_.Raise(id, type);
    });
  });
  providerConnections_ += p.OnClicked([alive](const std::string& id, AdType type) {
    RunOnMainThread(alive, [id, type](AdvertismentController& self) {
      self.LogAds(id + " On click: " + Name(type));
      self.onClicked_.Raise(id, type);
    });
  });
  providerConnections_ += p.OnRewardRecieved([alive](const std::string& id, const std::string& tag) {
    RunOnMainThread(alive, [id, tag](AdvertismentController& self) {
      self.LogAds(id + " reward recieved: " + tag);
      auto [network, zone] = AdTrace::Split(id);
      // The reward report carries no ad type, so Rewarded is filled in; an empty tag is written as
      // "-".
      AdTrace::Write("reward", AdType::Rewarded, network, zone, tag, true);
      self.onRewardRecieved_.Raise(id, tag);
    });
  });
}

bool AdvertismentController::IsAvailable(AdType adType) const {
  // Answered before the provider is looked at, so this is true even with none bound.
  if (adType == AdType::Banner) return true;
  return _adBehavior && _adBehavior->IsAvailable(adType);
}

void AdvertismentController::Show(AdType adType, const std::string& tag) {
  if (!_contentService->AdsEnabled()) return;
  ShowForced(adType, tag);
}

void AdvertismentController::ShowForced(AdType adType, const std::string& tag) {
  // Show goes through here too, so a banner request ends silently on both paths, although
  // IsAvailable answers true for banners.
  if (adType == AdType::Banner || !_adBehavior) return;
  _adBehavior->Show(adType, tag);
}

void AdvertismentController::Show(AdType adType1, AdType adType2, const std::string& tag) {
  if (!_contentService->AdsEnabled() || !_adBehavior) return;
  // One banner refuses the whole request, even when the other type could be shown.
  if (adType1 == AdType::Banner || adType2 == AdType::Banner) {
    engine::Log::Error("Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает баннера!");
    return;
  }
  // Equal types are only logged: the show goes on, and its fallback asks for that same type again.
  if (adType1 == adType2)
    engine::Log::Error("Метод Show(AdType adType1, AdType adType2, string tag) не поддерживает одинковые AdType");

  // Availability picks the path: a ready first type is shown under a handler that can fall back,
  // otherwise the second type is tried directly.
  if (_adBehavior->IsAvailable(adType1)) {
    // A failed show may be reported on a network's thread; the fallback reaches the provider
    // from the main thread.
    auto handler = AdShowingHandler::Create(*_adBehavior, adType1, tag,
                                            [alive = std::weak_ptr<AdvertismentController*>(self_), adType2](
                                                IAdBehavior&, AdType, const std::string& failedTag) {
                                              RunOnMainThread(alive, [adType2, failedTag](AdvertismentController& self) {
                                                // Availability is asked again because time has
                                                // passed since the first request. The one-type Show
                                                // also repeats the ads-enabled check and sets up no
                                                // further handler, so a failure of the second type
                                                // ends the chain.
                                                if (self.IsAvailable(adType2)) self.Show(adType2, failedTag);
                                              });
                                            });
    // The local pointer ends here; the handler's own subscriptions keep it alive until a report
    // arrives.
    handler->Show();
    return;
  }
  if (_adBehavior->IsAvailable(adType2)) Show(adType2, tag);
}

void AdvertismentController::LogAds(const std::string& message) const {
  _debugService->Log(core::DebugServiceTagConsts::ADS, message);
}

}  // namespace ads
