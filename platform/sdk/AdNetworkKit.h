#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "sdk/Callbacks.h"

namespace engine {
class World;
}

namespace sdk {

/// How a stand-in ad network answers a load of one unit.
enum class UnitAnswer {
  Fill,      ///< an ad loads
  NoFill,    ///< the load fails with the network's error text
  NoAnswer,  ///< no callback ever comes
};

/// What a stand-in network does; a debug build may set it per network from "AdNetworks.json".
struct AdNetworkSettings {
  double fillRate = 0.8;  ///< share of loads that fill, for units with no answer of their own
  double latencyMin = 0.5;
  double latencyMax = 3.0;  ///< game seconds from a load to its answer
  std::string error = "No fill";
  double adSeconds = 5;            ///< how long a full-screen ad plays before it can be closed
  bool showNeverCloses = false;    ///< its close is never reported
  bool rewardNeverComes = false;   ///< a rewarded ad plays to its end without a reward
  std::map<std::string, UnitAnswer> units;  ///< per unit id
};

/// Where the network's callbacks run.
enum class AdNetworkMode {
  Inline,     ///< at once, on the calling thread
  Worker,     ///< at once on the network's own thread (tests; no latency)
  Held,       ///< queued until a test releases them, then on the releasing thread
  GameClock,  ///< the game: on the network's thread at the end of the frame in which the
              ///< answer falls due on game time; the frame waits for them
};

/// The kit every stand-in ad network is built on: its callback thread and modes, seeded draws
/// of load answers and latencies, its settings, and a call log.
class AdNetworkKit {
 public:
  explicit AdNetworkKit(std::string name);
  AdNetworkKit(const AdNetworkKit&) = delete;
  AdNetworkKit& operator=(const AdNetworkKit&) = delete;

  const std::string& name() const { return name_; }

  void SetMode(AdNetworkMode mode);
  AdNetworkMode Mode() const;
  AdNetworkSettings Settings() const;
  void SetSettings(AdNetworkSettings settings);
  void SetUnitAnswer(const std::string& unit, UnitAnswer answer);
  /// The network's own generator, from the game's seed (each network draws apart).
  void Seed(uint32_t seed);

  struct LoadDraw {
    UnitAnswer answer;
    double latency;  ///< game seconds
  };
  /// Draws how a load of this unit answers. Both numbers are drawn for every load, so one
  /// unit's setting never shifts another's draws.
  LoadDraw DrawLoad(const std::string& unit);
  /// Answers one load of the unit as drawn: `fill()` or `fail(error text)` after the drawn
  /// latency, or nothing at all.
  void AnswerLoad(const std::string& unit, std::function<void()> fill, std::function<void(const std::string&)> fail);
  /// Plays a full-screen ad on the ad screen (main thread): `earned` once it has played,
  /// unless the network never rewards; `closed` after its close button, unless it never
  /// closes. Both come by the mode.
  void PlayFullScreen(const std::string& title, std::function<void()> earned, std::function<void()> closed);

  /// Runs `callback` as the mode says; `delaySeconds` counts only on the game clock.
  void Deliver(std::function<void()> callback, double delaySeconds = 0);
  /// Runs the callbacks due at `now` on the network's thread, oldest due first, and waits for
  /// them (also for those they make due now).
  void RunDue(double now);
  size_t PendingOnClock() const;

  size_t ReleaseHeld();
  void WaitIdle();
  bool OnNetworkThread() const { return queue_.OnWorkerThread(); }

  void Record(std::string call);
  /// Every call the game made, in order ("BannerView.LoadAd banner-1"...).
  std::vector<std::string> Calls() const;

  /// Back to the defaults: worker mode, default settings, nothing pending, no calls.
  void Reset();

 private:
  std::string name_;
  mutable std::mutex mutex_;
  AdNetworkMode mode_ = AdNetworkMode::Worker;
  AdNetworkSettings settings_;
  std::mt19937 rng_{1};
  struct Due {
    double at;
    uint64_t order;
    std::function<void()> callback;
  };
  std::vector<Due> clock_;
  uint64_t order_ = 0;
  std::vector<std::string> calls_;
  CallbackQueue queue_;
};

/// Every stand-in ad network, in the fixed order the frame end runs them.
std::vector<AdNetworkKit*> AdNetworks();

/// Puts the ad networks on the game clock of this world, seeded by the game's seed: each
/// frame ends by running their due callbacks, one network at a time.
void RunAdNetworksOnGameClock(engine::World& world, uint32_t seed);

/// Most bytes of "AdNetworks.json": a hand-written file of a few settings per network.
inline constexpr size_t kMaxSettingsBytes = size_t{1} << 20;

/// Reads per-network settings ({"AdMob": {"fillRate": 0.8, "latency": [0.5, 3], ...}}).
/// A missing file changes nothing; a bad one (also a folder, a pipe or one over the cap) is
/// one log line and ignored. Returns whether it applied.
bool LoadAdNetworkSettings(const std::filesystem::path& file);

}  // namespace sdk
