/*
 * Keeps notification channels, scheduled notifications and the opening intent in one mutex-guarded
 * state, with a text log of the requests made. A channel has to be registered before a
 * notification can be scheduled on it. Getters return copies taken under the lock, so a caller can
 * keep or walk them while other threads go on changing the state.
 */
#include "sdk/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>

#include "engine/Log.h"

namespace sdk {
namespace {

struct State {
  std::mutex mutex;
  std::vector<NotificationChannel> channels;
  // Keyed by id, which gives Scheduled its ascending order and makes a second notification with
  // the same id replace the first.
  std::map<int, Notification> scheduled;
  int lastId = 0;
  std::optional<std::string> intent;
  std::vector<std::string> calls;
};

State& S() {
  static State s;
  return s;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

bool LocalNotifications::RegisterChannel(NotificationChannel channel) {
  // Refusing empty ids here is also what makes Schedule reject a notification whose channel was
  // left empty.
  if (channel.id.empty()) {
    engine::Log::Error("notifications: a channel needs an id");
    return false;
  }
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.calls.push_back("channel " + Quoted(channel.id) + " " + Quoted(channel.name) + " " +
                    std::to_string(static_cast<int>(channel.importance)));
  auto it = std::find_if(s.channels.begin(), s.channels.end(),
                         [&](const auto& c) { return c.id == channel.id; });
  // An update replaces the whole channel, including its description and importance, but keeps its
  // place in the list.
  if (it != s.channels.end())
    *it = std::move(channel);
  else
    s.channels.push_back(std::move(channel));
  return true;
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.channels;
}

std::optional<int> LocalNotifications::Schedule(Notification n) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  bool known = std::any_of(s.channels.begin(), s.channels.end(),
                           [&](const auto& c) { return c.id == n.channel; });
  // A rejected notification uses up no id and leaves no line in the call log.
  if (!known) {
    engine::Log::Error("notifications: no channel " + Quoted(n.channel) + "; " +
                       Quoted(n.title) + " not scheduled");
    return std::nullopt;
  }
  // Numbering continues above the highest id seen: id 0 on a fresh state becomes 1, an explicit 10
  // is kept and raises lastId to 10, and the next 0 becomes 11. Cancelling does not lower lastId,
  // so a cancelled id is not handed out again before Reset.
  if (n.id <= 0) n.id = ++s.lastId;
  s.lastId = std::max(s.lastId, n.id);
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch());
  s.calls.push_back("schedule " + std::to_string(n.id) + " " + Quoted(n.channel) + " " +
                    Quoted(n.title) + " " + Quoted(n.text) + " at " +
                    std::to_string(seconds.count()) + " data " + Quoted(n.data));
  int id = n.id;
  s.scheduled[id] = std::move(n);
  return id;
}

bool LocalNotifications::Cancel(int id) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  // Logged before the lookup, so cancelling an unknown id still leaves a line although the result
  // is false.
  s.calls.push_back("cancel " + std::to_string(id));
  return s.scheduled.erase(id) > 0;
}

void LocalNotifications::CancelAll() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.calls.push_back("cancel all");
  s.scheduled.clear();
}

std::vector<Notification> LocalNotifications::Scheduled() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  std::vector<Notification> out;
  for (const auto& [id, n] : s.scheduled) out.push_back(n);
  return out;
}

std::optional<std::string> LocalNotifications::OpeningIntent() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.intent;
}

void LocalNotifications::ClearOpeningIntent() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.intent.reset();
}

void LocalNotifications::SetOpeningIntent(std::string data) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.intent = std::move(data);
}

std::vector<std::string> LocalNotifications::Calls() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.calls;
}

void LocalNotifications::Reset() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.channels.clear();
  s.scheduled.clear();
  s.lastId = 0;
  s.intent.reset();
  s.calls.clear();
}

}  // namespace sdk
