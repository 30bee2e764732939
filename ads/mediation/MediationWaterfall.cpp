/*
 * Walks one ad type's zones in list order, loading one at a time until enough are loaded or none
 * are left. StartWaterfall fills the stack and calls Step, which opens a numbered attempt and
 * returns. The zone's answer goes through Resolve, or Tick closes the attempt when its time runs
 * out, and both queue the next Step on the main thread. Answer handlers reach the walk only
 * through Shared and a weak handle, so they can outlive it. Inject must come before
 * StartWaterfall.
 */
#include "ads/mediation/MediationWaterfall.h"

#include <utility>

#include "ads/AdTrace.h"
#include "ads/mediation/MediationController.h"
#include "core/DebugServiceTagConsts.h"
#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/Time.h"
#include "plexa/PlexaEnum.h"

namespace ads::mediation {

void MediationWaterfall::Shared::Cut() {
  std::lock_guard lock(mutex);
  onLoad.Disconnect();
  onFailedLoad.Disconnect();
}

MediationWaterfall::MediationWaterfall(std::vector<std::shared_ptr<IAdsZone>> zones, AdType adType, float timeout,
                                       MediationWaterfallSettings settings)
    : _zones(std::move(zones)),
      _adType(adType),
      _timeout(timeout),
      _waterfallSettings(settings),
      self_(std::make_shared<MediationWaterfall*>(this)) {}

MediationWaterfall::~MediationWaterfall() {
  // With no attempt open, a late answer fails its exchange in Resolve; once self_ is gone, a step
  // still queued finds no walk and does nothing.
  shared_->openAttempt = 0;
  shared_->Cut();
  self_.reset();
}

void MediationWaterfall::Inject(di::Container& c) {
  _debugService = &c.Resolve<core::IDebugService>();
  _mediationController = &c.Resolve<MediationController>();
}

void MediationWaterfall::Log(const std::string& message) const {
  _debugService->Log(core::DebugServiceTagConsts::ADS, message);
}

void MediationWaterfall::StartWaterfall() {
  const std::string name(ToString(_adType));
  if (_isStarted) {
    Log("Waterfall not started: " + name + ", already in process");
    return;
  }
  _isStarted = true;
  Log("Waterfall started: " + name);
  _counter = 0;
  shared_->pendingLoads = 0;
  _zonesStack.assign(_zones.begin(), _zones.end());
  Step();
}

void MediationWaterfall::QueueStep(const std::shared_ptr<Shared>& shared, const std::weak_ptr<MediationWaterfall*>& alive) {
  if (shared->stepQueued.exchange(true)) return;
  engine::MainThread::Post([alive] {
    if (auto self = alive.lock()) (*self)->Step();
  });
}

void MediationWaterfall::Resolve(const std::shared_ptr<Shared>& shared, const std::weak_ptr<MediationWaterfall*>& alive,
                                 uint64_t attempt, bool loaded, AdType adType, const MediationZoneDataProxy& zone) {
  // With attempt 3 open, its first answer swaps 3 for 0 and goes on; a repeat finds 0 and a
  // straggler from attempt 2 finds 3, so both return.
  if (!shared->openAttempt.compare_exchange_strong(attempt, 0)) return;  // a late or second answer
  shared->Cut();
  if (loaded) ++shared->pendingLoads;
  // The trace line is written on the main thread, where the walk hears it.
  engine::MainThread::Post([adType, zone, loaded] {
    AdTrace::Write(loaded ? "loaded" : "failed", adType, plexa::EnumName(zone.Network), zone.ZoneId,
                   loaded ? "" : "error", !loaded);
  });
  QueueStep(shared, alive);
}

void MediationWaterfall::Step() {
  // The flag is cleared before the loads are taken: an answer landing in between is either counted
  // now or able to queue another step. The other order could leave a load uncounted.
  shared_->stepQueued = false;
  _counter += shared_->pendingLoads.exchange(0);
  if (!_isStarted) return;
  // While the waterfall state is off, the loop ends with the walk still started; Tick then queues
  // further steps once the time-out has passed, so the walk can resume.
  while (_mediationController->WaterfallState()) {
    if (_counter >= _waterfallSettings.CachedZonesCount || _zonesStack.empty()) {
      Complete();
      return;
    }
    _currentZone = _zonesStack.front();
    _zonesStack.pop_front();
    if (_currentZone->IsLoaded()) {
      ++_counter;
      continue;
    }
    const bool canLoadHere = engine::Application::isMobilePlatform() ||
                             _currentZone->ZoneData().Network == plexa::MediationNetwork::CrosspromoBackFill;
    if (_currentZone->IsLoadingInProgress() || !canLoadHere) continue;

    _startLoadingTime = engine::Time::unscaledTime();
    const uint64_t attempt = ++attempts_;
    // Opened before the handlers are connected and Load is called, because Resolve ignores an
    // answer whose number is not the open one.
    shared_->openAttempt = attempt;
    std::shared_ptr<Shared> shared = shared_;
    std::weak_ptr<MediationWaterfall*> alive = self_;
    const AdType adType = _adType;
    const MediationZoneDataProxy zone = _currentZone->ZoneData();
    {
      std::lock_guard lock(shared_->mutex);
      shared_->onLoad = _currentZone->OnLoad([=] { Resolve(shared, alive, attempt, true, adType, zone); });
      shared_->onFailedLoad = _currentZone->OnFailedLoad([=] { Resolve(shared, alive, attempt, false, adType, zone); });
    }
    AdTrace::Write("load", _adType, plexa::EnumName(zone.Network), zone.ZoneId);
    // Called outside the lock: an immediate answer runs Cut, which takes the same non-recursive
    // mutex.
    _currentZone->Load();  // may answer before it returns
    return;
  }
}

void MediationWaterfall::Tick() {
  if (!_isStarted) return;
  if (engine::Time::unscaledTime() - _startLoadingTime < _timeout) return;
  uint64_t attempt = shared_->openAttempt.load();
  if (attempt != 0) {
    if (!shared_->openAttempt.compare_exchange_strong(attempt, 0)) return;  // its answer just won
    shared_->Cut();
    const auto zone = _currentZone ? _currentZone->ZoneData() : MediationZoneDataProxy{};
    AdTrace::Write("failed", _adType, plexa::EnumName(zone.Network), zone.ZoneId, "timeout", true);
  }
  QueueStep(shared_, self_);
}

void MediationWaterfall::Complete() {
  // Only zones the walk never reached are still here, so those that made up the count keep their
  // ads.
  for (auto& zone : _zonesStack)
    if (zone->IsLoaded()) zone->Dispose();
  _zonesStack.clear();
  _currentZone.reset();
  _isStarted = false;
  Log("Waterfall completed: " + std::string(ToString(_adType)));
}

}  // namespace ads::mediation
