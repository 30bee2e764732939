#pragma once
#include <atomic>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "ads/AdType.h"
#include "ads/mediation/IAdsZone.h"
#include "ads/mediation/MediationWaterfallSettings.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "engine/Event.h"

namespace ads::mediation {

class MediationController;

/// A walk over one ad type's zones in order, one load at a time, until enough are loaded or
/// the list is exhausted; each attempt has a time-out, and loaded zones further down are
/// dropped at the end. Answers may come on a network's thread: each attempt has a number,
/// the first of its answer or its time-out wins, and later ones are not heard. At most one
/// step waits on the main-thread queue.
class MediationWaterfall {
 public:
  MediationWaterfall(std::vector<std::shared_ptr<IAdsZone>> zones, AdType adType, float timeout,
                     MediationWaterfallSettings settings);
  ~MediationWaterfall();
  void Inject(di::Container& c);

  /// Starts a walk; a walk in progress refuses a second one.
  void StartWaterfall();
  /// The time-out check, each frame through the holder.
  void Tick();

  bool IsStarted() const { return _isStarted; }

 private:
  // What answer handlers on other threads share with the walk.
  struct Shared {
    std::atomic<uint64_t> openAttempt{0};
    std::atomic<bool> stepQueued{false};
    std::atomic<int> pendingLoads{0};
    std::mutex mutex;  // guards the attempt's two connections
    engine::Connection onLoad;
    engine::Connection onFailedLoad;
    void Cut();
  };

  void Step();
  void Complete();
  // Queues one step (and a counted load) for the main thread, unless one is queued already.
  static void QueueStep(const std::shared_ptr<Shared>& shared, const std::weak_ptr<MediationWaterfall*>& alive);
  // The winner of an attempt: cut its handlers and move on.
  static void Resolve(const std::shared_ptr<Shared>& shared, const std::weak_ptr<MediationWaterfall*>& alive,
                      uint64_t attempt, bool loaded, AdType adType, const MediationZoneDataProxy& zone);
  void Log(const std::string& message) const;

  core::IDebugService* _debugService = nullptr;
  MediationController* _mediationController = nullptr;

  const std::vector<std::shared_ptr<IAdsZone>> _zones;
  const AdType _adType;
  const float _timeout;
  const MediationWaterfallSettings _waterfallSettings;

  std::deque<std::shared_ptr<IAdsZone>> _zonesStack;
  std::shared_ptr<IAdsZone> _currentZone;
  bool _isStarted = false;
  int _counter = 0;
  double _startLoadingTime = -std::numeric_limits<double>::infinity();
  uint64_t attempts_ = 0;
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::shared_ptr<MediationWaterfall*> self_;
};

}  // namespace ads::mediation
