#pragma once
#include <optional>

#include "core/SerializedPrefsFloat.h"
#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Time.h"

namespace core {

/// Measures play time: the current session, the session before the app last went to the
/// background, and the total since install. A background stay of more than two minutes ends
/// a session. Lives on an object of its own for the whole run.
class AppTimeCounterService : public engine::Behaviour, public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;

  static constexpr const char* kTotalSessionTimerKey = "Common.TotalSessionTimer";
  static constexpr const char* kLastSessionTimerKey = "Common.LastSessionTimer";
  /// Seconds in the background after which the session counts as ended.
  static constexpr double _timeToResetSession = 120;

  /// Seconds of foreground time since install.
  float TotalSessionTimer() const { return _totalSessionTimer.Value() + _unsavedTotal; }
  float TotalSessionTimerMin() const { return TotalSessionTimer() / 60.0f; }
  /// The current session's length when the app last went to the background, in seconds.
  float LastSessionTimer() const { return _lastSessionTimer.Value(); }
  float LastSessionTimerMin() const { return LastSessionTimer() / 60.0f; }
  float CurrentSessionTimer() const { return _currentSessionTimer; }

  void ResetSessionTimeService() { _currentSessionTimer = 0; }

  /// Raised with the ended session's length in minutes.
  engine::Sink<float> OnSessionInterrupt() { return engine::Sink<float>(_onSessionInterrupt); }

  /// Reports the previous run's last session as ended.
  void Initialize() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveTotal(); }
  void OnDestroy() override { SaveTotal(); }

 private:
  SerializedPrefsFloat _totalSessionTimer{kTotalSessionTimerKey, 0.0f};
  SerializedPrefsFloat _lastSessionTimer{kLastSessionTimerKey, 0.0f};
  void SaveTotal();

  float _currentSessionTimer = 0;
  // Play time not yet added to the stored total. The store writes its file at the end of
  // every frame that changed it, so the total goes there once per second of play (and when
  // the app leaves the foreground) rather than every frame.
  float _unsavedTotal = 0;
  // Empty until the first pause: a resume without one must not end a session.
  std::optional<engine::Time::Clock::time_point> _pauseTime;
  engine::Event<float> _onSessionInterrupt;
};

}  // namespace core
