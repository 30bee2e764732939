/*
 * Keeps a map of timers by id and advances them every frame. Awake fills the map from a JSON text
 * in the prefs, and a pause of the app writes the timers marked as saved back to it. Starting,
 * pausing or completing a timer changes only the map, so the stored text follows at the next app
 * pause.
 */
#include "services/AnalyticsAdvanceEventsTimers.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"

namespace services {

void AnalyticsAdvanceEventsTimers::Awake() {
  const std::string text = engine::PlayerPrefs::GetString(PrefsName, "{}");
  // With exceptions switched off, bad text yields a discarded value, which is not an object and so
  // ends in the warning below.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Warning(std::string(PrefsName) + " is not a JSON object; the timers start empty");
    return;
  }
  for (const auto& [id, t] : json.items()) {
    if (!t.is_object()) continue;
    _timers.insert_or_assign(id, AnalyticsTimer(t.value("saved", true), t.value("value", 0.0f), t.value("paused", false)));
  }
}

void AnalyticsAdvanceEventsTimers::Update() {
  if (_timers.empty()) return;
  const float dt = engine::Time::deltaTime();
  for (auto& [id, timer] : _timers) timer.Tick(dt);
}

void AnalyticsAdvanceEventsTimers::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Built from nothing each time, so timers completed or stopped since the last write drop out of
  // the prefs.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [id, timer] : _timers)
    if (timer.Saved()) json[id] = {{"paused", timer.Paused()}, {"value", timer.TimerValue()}, {"saved", true}};
  engine::PlayerPrefs::SetString(PrefsName, json.dump());
}

void AnalyticsAdvanceEventsTimers::StartTimer(const std::string& id, bool saved) {
  // An id already in the map keeps its timer and its earlier saved flag; Reset then restarts it
  // from 0, unpaused.
  auto it = _timers.try_emplace(id, AnalyticsTimer(saved)).first;
  it->second.Reset();
}

void AnalyticsAdvanceEventsTimers::PauseTimer(const std::string& id) {
  if (auto it = _timers.find(id); it != _timers.end()) it->second.Pause();
}

void AnalyticsAdvanceEventsTimers::ContinueTimer(const std::string& id) {
  if (auto it = _timers.find(id); it != _timers.end()) it->second.Continue();
}

float AnalyticsAdvanceEventsTimers::CompleteTimer(const std::string& id) {
  auto it = _timers.find(id);
  if (it == _timers.end()) return 0;
  // Read before the erase, which destroys the timer the iterator points to.
  const float value = it->second.TimerValue();
  _timers.erase(it);
  return value;
}

void AnalyticsAdvanceEventsTimers::StopTimer(const std::string& id) { _timers.erase(id); }
void AnalyticsAdvanceEventsTimers::StopAllTimers() { _timers.clear(); }

}  // namespace services
