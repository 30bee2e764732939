/*
 * Simulates how an ad network answers its callers: whether a load fills, how late the answer
 * comes, and what a full-screen ad reports. Outcomes come from settings and seeded random draws,
 * then go through Deliver, which passes them to the callback queue or, on the game clock, parks
 * them until RunDue finds them due. Settings, mode, clock, generator and call list share one
 * mutex, which isn't held while the queue is called. Settings can also be read from a JSON file,
 * which is applied as a whole or not at all.
 */
#include "sdk/AdNetworkKit.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/LogExcerpt.h"
#include "engine/World.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/engineads/Advertisement.h"
#include "sdk/ironsource/IronSource.h"
#include "sdk/yandex/MobileAds.h"

namespace sdk {

AdNetworkKit::AdNetworkKit(std::string name) : name_(std::move(name)) {}

void AdNetworkKit::SetMode(AdNetworkMode mode) {
  {
    std::lock_guard lock(mutex_);
    mode_ = mode;
  }
  switch (mode) {
    case AdNetworkMode::Inline: queue_.SetMode(CallbackMode::Inline); break;
    case AdNetworkMode::Held: queue_.SetMode(CallbackMode::Held); break;
    case AdNetworkMode::Worker:
    // On the game clock the kit decides when a callback is due, and the queue's worker still runs
    // it.
    case AdNetworkMode::GameClock: queue_.SetMode(CallbackMode::Worker); break;
  }
}

AdNetworkMode AdNetworkKit::Mode() const {
  std::lock_guard lock(mutex_);
  return mode_;
}

AdNetworkSettings AdNetworkKit::Settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void AdNetworkKit::SetSettings(AdNetworkSettings settings) {
  std::lock_guard lock(mutex_);
  settings_ = std::move(settings);
}

void AdNetworkKit::SetUnitAnswer(const std::string& unit, UnitAnswer answer) {
  std::lock_guard lock(mutex_);
  settings_.units[unit] = answer;
}

void AdNetworkKit::Seed(uint32_t seed) {
  // FNV-1a of the name, so networks seeded alike still draw apart.
  uint32_t h = 2166136261u;
  for (unsigned char c : name_) h = (h ^ c) * 16777619u;
  std::lock_guard lock(mutex_);
  rng_.seed(seed ^ h);
}

AdNetworkKit::LoadDraw AdNetworkKit::DrawLoad(const std::string& unit) {
  std::lock_guard lock(mutex_);
  std::uniform_real_distribution<double> unitDist(0.0, 1.0);
  // Both numbers are drawn on every load, even when the unit has a fixed answer, so pinning one
  // unit doesn't shift the random sequence for the others.
  const double fill = unitDist(rng_);
  const double t = unitDist(rng_);
  // The draw is below 1, so a fill rate of 1 fills every time and 0 never does. Latency is spread
  // evenly over its range: from 0.5 to 1.5, a draw of 0.25 gives 0.75 seconds.
  LoadDraw draw{fill < settings_.fillRate ? UnitAnswer::Fill : UnitAnswer::NoFill,
                settings_.latencyMin + (settings_.latencyMax - settings_.latencyMin) * t};
  if (auto it = settings_.units.find(unit); it != settings_.units.end()) draw.answer = it->second;
  return draw;
}

void AdNetworkKit::AnswerLoad(const std::string& unit, std::function<void()> fill,
                              std::function<void(const std::string&)> fail) {
  const auto draw = DrawLoad(unit);
  switch (draw.answer) {
    case UnitAnswer::Fill: Deliver(std::move(fill), draw.latency); break;
    case UnitAnswer::NoFill:
      // The error text is copied now, so changing the settings before the answer arrives doesn't
      // alter it.
      Deliver([fail = std::move(fail), error = Settings().error] { fail(error); }, draw.latency);
      break;
    // Neither callback is called, so the caller is left waiting as with a network that stays
    // silent.
    case UnitAnswer::NoAnswer: break;
  }
}

void AdNetworkKit::PlayFullScreen(const std::string& title, std::function<void()> earned, std::function<void()> closed) {
  // One snapshot governs the whole ad, whatever happens to the settings while it is on screen.
  const auto s = Settings();
  std::function<void()> onPlayed;
  // Without a reward callback, or with rewards switched off, onPlayed stays empty. The lambdas
  // hold `this`, so the kit has to outlive the ad screen.
  if (earned && !s.rewardNeverComes) onPlayed = [this, earned = std::move(earned)] { Deliver(earned); };
  FullScreenAdScreen::Open(name_ + " " + title, s.adSeconds, std::move(onPlayed),
                           [this, closed = std::move(closed), never = s.showNeverCloses] {
                             // The ad's own close comes whatever became of its caller's objects.
                             if (!never && closed) Deliver(closed);
                           });
}

void AdNetworkKit::Deliver(std::function<void()> callback, double delaySeconds) {
  if (!callback) return;
  {
    std::lock_guard lock(mutex_);
    // Only this mode honours the delay; in the others the callback goes to the queue straight
    // away.
    if (mode_ == AdNetworkMode::GameClock) {
      engine::World* world = engine::World::CurrentOrNull();
      const double now = world ? world->time().time : 0.0;
      // A negative delay counts as none. The running order number settles which of two callbacks
      // due at the same moment goes first.
      clock_.push_back(Due{now + std::max(0.0, delaySeconds), order_++, std::move(callback)});
      return;
    }
  }
  // The lock is already released here, so a callback run from within this call can use the kit's
  // locking methods.
  queue_.Deliver(std::move(callback));
}

void AdNetworkKit::RunDue(double now) {
  // Repeats because a callback may ask for another delivery that is already due. Such a follow-up
  // runs in the same call instead of waiting for the next frame.
  for (;;) {
    std::vector<Due> due;
    {
      std::lock_guard lock(mutex_);
      // Moves what isn't due yet to the front and the rest behind `split`. At time 2, entries for
      // 1.5 and 2 are taken and one for 3 stays; the tiny margin keeps rounding from holding back
      // an entry that falls on `now`.
      auto split = std::stable_partition(clock_.begin(), clock_.end(), [now](const Due& d) { return d.at > now + 1e-9; });
      due.assign(std::make_move_iterator(split), std::make_move_iterator(clock_.end()));
      clock_.erase(split, clock_.end());
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (auto& d : due) queue_.Deliver(std::move(d.callback));
    // Waiting lets this round's callbacks finish, so whatever they put on the clock is seen by the
    // next round.
    queue_.WaitIdle();
  }
}

size_t AdNetworkKit::PendingOnClock() const {
  std::lock_guard lock(mutex_);
  return clock_.size();
}

size_t AdNetworkKit::ReleaseHeld() { return queue_.ReleaseHeld(); }

void AdNetworkKit::WaitIdle() { queue_.WaitIdle(); }

void AdNetworkKit::Record(std::string call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<std::string> AdNetworkKit::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

void AdNetworkKit::Reset() {
  // Done before taking the lock, so the queue is not called with the mutex held.
  queue_.Reset();
  std::lock_guard lock(mutex_);
  mode_ = AdNetworkMode::Worker;
  settings_ = AdNetworkSettings{};
  rng_.seed(1);
  clock_.clear();
  calls_.clear();
}

std::vector<AdNetworkKit*> AdNetworks() {
  return {
      &admob::MobileAds::Kit(),
      &ironsource::IronSource::Kit(),
      &engineads::Advertisement::Kit(),
      &yandex::MobileAds::Kit(),
  };
}

void RunAdNetworksOnGameClock(engine::World& world, uint32_t seed) {
  for (AdNetworkKit* kit : AdNetworks()) {
    kit->SetMode(AdNetworkMode::GameClock);
    kit->Seed(seed);
  }
  // Each call adds another hook to the world, so call this once per world. RunDue gets the same
  // world's time that Deliver reads, provided that world is the current one.
  world.AddPhaseHook(engine::FramePhase::Flush, [&world] {
    for (AdNetworkKit* kit : AdNetworks()) kit->RunDue(world.time().time);
  });
}

namespace {

bool ReadNetwork(const nlohmann::json& j, AdNetworkSettings& s, std::string& error) {
  // The comma expression stores the message and returns false in one statement. A failure can
  // leave `s` partly filled, so the caller must discard it.
  if (!j.is_object()) return error = "not an object", false;
  auto number = [&](const char* key, double& out, double lo, double hi) {
    // A missing key is fine and leaves the value `s` came with.
    if (!j.contains(key)) return true;
    if (!j[key].is_number()) return error = std::string(key) + " is not a number", false;
    const double v = j[key].get<double>();
    if (v < lo || v > hi) return error = std::string(key) + " is out of range", false;
    out = v;
    return true;
  };
  auto flag = [&](const char* key, bool& out) {
    if (!j.contains(key)) return true;
    if (!j[key].is_boolean()) return error = std::string(key) + " is not true or false", false;
    out = j[key].get<bool>();
    return true;
  };
  if (!number("fillRate", s.fillRate, 0, 1) || !number("adSeconds", s.adSeconds, 0, 3600) ||
      !flag("showNeverCloses", s.showNeverCloses) || !flag("rewardNeverComes", s.rewardNeverComes))
    return false;
  if (j.contains("latency")) {
    const auto& l = j["latency"];
    // The order matters: type and size are checked before the elements are read. Equal bounds are
    // accepted, while [1, 0.5] is refused.
    if (!l.is_array() || l.size() != 2 || !l[0].is_number() || !l[1].is_number() || l[0].get<double>() < 0 ||
        l[1].get<double>() < l[0].get<double>())
      return error = "latency is not [min, max]", false;
    s.latencyMin = l[0].get<double>();
    s.latencyMax = l[1].get<double>();
  }
  if (j.contains("error")) {
    if (!j["error"].is_string()) return error = "error is not text", false;
    s.error = j["error"].get<std::string>();
  }
  if (j.contains("units")) {
    if (!j["units"].is_object()) return error = "units is not an object", false;
    for (const auto& [unit, v] : j["units"].items()) {
      // A value that isn't text ends in the error branch below, like an unknown word.
      const std::string a = v.is_string() ? v.get<std::string>() : "";
      if (a == "fill") s.units[unit] = UnitAnswer::Fill;
      else if (a == "nofill") s.units[unit] = UnitAnswer::NoFill;
      else if (a == "noanswer") s.units[unit] = UnitAnswer::NoAnswer;
      else return error = "unit \"" + engine::LogExcerpt(unit) + "\" is not fill, nofill or noanswer", false;
    }
  }
  return true;
}

}  // namespace

bool LoadAdNetworkSettings(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing file is normal and returns without a log line. The link itself is examined, not its
  // target, so a dangling link goes on to the read below.
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return false;
  const std::string where = "AdNetworks.json (" + file.string() + "): ";
  std::string why;
  const auto text = engine::Files::ReadText(file, kMaxSettingsBytes, &why);
  if (!text) {
    engine::Log::Error(where + why + "; ignored");
    return false;
  }
  // With exceptions switched off, malformed text gives a discarded value, which is checked next.
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log::Error(where + "not a JSON object; ignored");
    return false;
  }
  // Read everything first: a bad file changes no network.
  std::vector<std::pair<AdNetworkKit*, AdNetworkSettings>> read;
  for (const auto& [name, value] : j.items()) {
    auto networks = AdNetworks();
    const std::string key = name;  // clang 14 cannot capture a structured binding in a lambda
    auto it = std::find_if(networks.begin(), networks.end(), [&key](AdNetworkKit* k) { return k->name() == key; });
    if (it == networks.end()) {
      engine::Log::Error(where + "no ad network \"" + engine::LogExcerpt(name) + "\"; ignored");
      return false;
    }
    // Starts from the defaults, not the network's current settings, so keys left out of the file
    // go back to default. Networks the file doesn't name keep what they have.
    AdNetworkSettings s;
    std::string error;
    if (!ReadNetwork(value, s, error)) {
      engine::Log::Error(where + name + ": " + error + "; ignored");
      return false;
    }
    read.emplace_back(*it, std::move(s));
  }
  for (auto& [kit, s] : read) kit->SetSettings(std::move(s));
  return true;
}

}  // namespace sdk
