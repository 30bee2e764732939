/*
 * Adds up unscaled frame time for the session and the stored total, and uses pause and resume to
 * decide when a session has ended.
 */
#include "core/AppTimeCounterService.h"

#include <chrono>
#include <cmath>

namespace core {

void AppTimeCounterService::Initialize() {
  // A stored 90 seconds is reported as 1.5 minutes; one second or less is ignored.
  float last = LastSessionTimer();
  if (last > 1.0f) _onSessionInterrupt.Raise(last / 60.0f);
}

void AppTimeCounterService::Update() {
  float dt = engine::Time::unscaledDeltaTime();
  _currentSessionTimer += dt;
  _unsavedTotal += dt;
  if (_unsavedTotal >= 1.0f) SaveTotal();
}

void AppTimeCounterService::SaveTotal() {
  if (_unsavedTotal <= 0) return;
  _totalSessionTimer.Value(_totalSessionTimer.Value() + _unsavedTotal);
  _unsavedTotal = 0;
}

void AppTimeCounterService::OnApplicationPause(bool paused) {
  if (paused) {
    SaveTotal();
    _pauseTime = engine::Time::UtcNow();
    _lastSessionTimer.Value(_currentSessionTimer);
    return;
  }
  if (!_pauseTime) return;
  std::chrono::duration<double> away = engine::Time::UtcNow() - *_pauseTime;
  _pauseTime.reset();
  // The absolute value also ends the session when the clock was set back by over two minutes
  // meanwhile.
  if (std::abs(away.count()) > _timeToResetSession) {
    _onSessionInterrupt.Raise(LastSessionTimerMin());
    ResetSessionTimeService();
  }
}

}  // namespace core
