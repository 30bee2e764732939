#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// A place the built-in player visits on its way through the game (`--autoplay-visit`).
enum class AutoplayVisit {
  /// The tester's tools at the first main menu: the debug panel's modules, the test screen.
  Tester,
  /// A parent's look round the first main menu: the settings' links and the credits.
  Parent,
};

/// The visit of that name, or nothing for a name the player does not know.
std::optional<AutoplayVisit> ParseAutoplayVisit(const std::string& name);

/// The command line of `candy-factory`.
struct Options {
  std::optional<int64_t> frames;
  std::optional<double> seconds;
  std::optional<uint32_t> seed;  // none: drawn from the system's entropy
  std::filesystem::path dataDir;       // empty: under the user's data directory
  std::filesystem::path resourcesDir;  // empty: found beside or above the executable
  bool debugBuild = false;
  std::string platform = "android";
  std::string language;  // empty: the device's
  bool realtime = false;
  bool trace = false;
  bool autoplay = false;
  std::string plexaUrl;  // empty: no services server is known
  std::string parentalGate = "none";  // none, numeric or math
  std::string autoplayGate = "fail";  // how the autoplayer answers a gate: pass or fail
  /// Places the autoplayer visits, in the order given; each at most once.
  std::vector<AutoplayVisit> autoplayVisits;
  /// One background stay: at game time `at` the app leaves for `seconds` of the device clock.
  struct Background {
    double at = 0;
    double seconds = 0;
  };
  /// In the order given on the command line.
  std::vector<Background> backgrounds;
  bool help = false;
  /// The scene opened after the composition root; empty: the first-run scene.
  std::string scene;
  /// "freemium", "premium" or "adsonly"; empty: the build's setting.
  std::string buildType;
};

/// Game time a run lasts when neither --frames nor --seconds is given.
inline constexpr double kDefaultRunSeconds = 30.0;
/// With --autoplay and no length, game time within which the cycle must end.
inline constexpr double kWholeCycleLimitSeconds = 3600.0;

/// Parses the arguments (without the program name). On a bad one, returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

}  // namespace app
