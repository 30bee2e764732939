#pragma once
#include <map>
#include <string>

#include "engine/Component.h"
#include "services/AnalyticsTimer.h"

namespace services {

/// Named duration timers; the saved ones outlive the app going to the background.
class AnalyticsAdvanceEventsTimers : public engine::Behaviour {
 public:
  static constexpr const char* PrefsName = "ANALYTICS_TIMERS";

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void StartTimer(const std::string& id, bool saved);
  void PauseTimer(const std::string& id);
  void ContinueTimer(const std::string& id);
  /// The timer's value, and the timer goes; 0 for an unknown id.
  float CompleteTimer(const std::string& id);
  void StopTimer(const std::string& id);
  void StopAllTimers();

  const std::map<std::string, AnalyticsTimer>& Timers() const { return _timers; }

 private:
  std::map<std::string, AnalyticsTimer> _timers;
};

}  // namespace services
