/*
 * Records events and user properties in memory and appends each call as text to one shared log,
 * which keeps their order across kinds. The static methods share one process-wide state behind one
 * mutex. A dependency check copies a scripted status under that lock, then passes the answer to
 * the callback queue, which has its own lock and picks the thread. Logging works the same whatever
 * the check answered.
 */
#include "sdk/Analytics.h"

#include <charconv>
#include <mutex>

#include "engine/Log.h"

namespace sdk {
namespace {

struct AnalyticsData {
  std::mutex mutex;
  AnalyticsStatus checkStatus = AnalyticsStatus::Available;
  std::chrono::milliseconds checkDelay{0};
  std::vector<SentEvent> events;
  std::vector<UserProperty> properties;
  std::vector<std::string> calls;
  CallbackQueue callbacks;  // last, so its worker is joined before the rest goes
};

AnalyticsData& AnalyticsState() {
  static AnalyticsData s;
  return s;
}

// Strings are quoted, so the text 5 shows as "5" and the integer as 5. Doubles take the shortest
// form that reads back to the same value: 0.1 gives 0.1, and 2.0 gives 2, just like the integer 2.
std::string ValueText(const ParamValue& v) {
  if (auto* text = std::get_if<std::string>(&v)) return "\"" + *text + "\"";
  if (auto* whole = std::get_if<std::int64_t>(&v)) return std::to_string(*whole);
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(v));
  return ec == std::errc() ? std::string(buf, end) : "nan";
}

// "name a=1 b=\"x\"": what the trace shows of one event.
std::string EventText(const SentEvent& e) {
  std::string line = e.name;
  for (const auto& p : e.params) line += " " + p.name + "=" + ValueText(p.value);
  return line;
}

}  // namespace

std::string_view ToString(AnalyticsStatus status) {
  switch (status) {
    case AnalyticsStatus::Available: return "available";
    case AnalyticsStatus::Missing: return "unavailable (missing)";
    case AnalyticsStatus::UpdateRequired: return "unavailable (update required)";
    case AnalyticsStatus::Disabled: return "unavailable (disabled)";
    case AnalyticsStatus::Failed: return "unavailable (failed)";
  }
  return "unavailable";
}

void Analytics::CheckDependencies(std::function<void(AnalyticsStatus)> done) {
  auto& s = AnalyticsState();
  AnalyticsStatus status;
  std::chrono::milliseconds delay;
  {
    std::lock_guard lock(s.mutex);
    status = s.checkStatus;
    delay = s.checkDelay;
    s.calls.push_back("check " + std::string(ToString(status)));
  }
  // Delivered after the lock is released: in inline mode `done` runs right here, and it may log an
  // event, which takes the same non-recursive mutex. The status is captured by value, so a later
  // SetCheckOutcome does not alter an answer already under way.
  if (done) s.callbacks.Deliver([done = std::move(done), status] { done(status); }, delay);
}

void Analytics::LogEvent(std::string_view name, std::vector<EventParam> params) {
  SentEvent event{std::string(name), std::move(params)};
  // Formatted before the event is moved into the list below, and off the lock.
  auto text = EventText(event);
  {
    auto& s = AnalyticsState();
    std::lock_guard lock(s.mutex);
    s.calls.push_back("event " + text);
    s.events.push_back(std::move(event));
  }
  engine::Log::Trace("analytics", text);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  auto& s = AnalyticsState();
  std::lock_guard lock(s.mutex);
  s.calls.push_back("property " + std::string(name) + "=\"" + std::string(value) + "\"");
  s.properties.push_back({std::string(name), std::string(value)});
}

void Analytics::SetCheckOutcome(AnalyticsStatus status, std::chrono::milliseconds delay) {
  auto& s = AnalyticsState();
  std::lock_guard lock(s.mutex);
  s.checkStatus = status;
  s.checkDelay = delay;
}

std::vector<SentEvent> Analytics::Events() {
  auto& s = AnalyticsState();
  std::lock_guard lock(s.mutex);
  return s.events;
}

std::vector<UserProperty> Analytics::UserProperties() {
  auto& s = AnalyticsState();
  std::lock_guard lock(s.mutex);
  return s.properties;
}

std::optional<std::string> Analytics::UserPropertyValue(std::string_view name) {
  auto& s = AnalyticsState();
  std::lock_guard lock(s.mutex);
  // Setting a property appends rather than overwrites, so the search runs backwards: after level=1
  // and then level=2 it returns 2.
  for (auto it = s.properties.rbegin(); it != s.properties.rend(); ++it)
    if (it->name == name) return it->value;
  return std::nullopt;
}

void Analytics::SetCallbackMode(CallbackMode mode) { AnalyticsState().callbacks.SetMode(mode); }
size_t Analytics::ReleaseHeld() { return AnalyticsState().callbacks.ReleaseHeld(); }
void Analytics::WaitIdle() { AnalyticsState().callbacks.WaitIdle(); }

std::vector<std::string> Analytics::Calls() {
  auto& s = AnalyticsState();
  std::lock_guard lock(s.mutex);
  return s.calls;
}

void Analytics::Reset() {
  auto& s = AnalyticsState();
  // The queue goes first, with the mutex free: resetting it joins the worker, and a callback still
  // running there may need this mutex to finish. Clearing the lists afterwards also removes
  // whatever that callback recorded.
  s.callbacks.Reset();
  std::lock_guard lock(s.mutex);
  s.checkStatus = AnalyticsStatus::Available;
  s.checkDelay = std::chrono::milliseconds::zero();
  s.events.clear();
  s.properties.clear();
  s.calls.clear();
}

}  // namespace sdk
