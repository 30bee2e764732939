#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class RuntimePlatform {
  Android,
  IPhonePlayer,
  WindowsEditor,
  OSXEditor,
  LinuxEditor,
  WindowsPlayer,
  LinuxPlayer,
};

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// Values for `Screen::sleepTimeout`; any other value is seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -2;
  static constexpr int SystemSetting = -1;
};

/// Everything the app asks of the device it runs on. Tests and the command line change it.
struct AppSettings {
  std::string identifier = "com.example.app";
  std::string version = "1.0.0";
  RuntimePlatform platform = RuntimePlatform::Android;
  bool isEditor = false;
  bool isDebugBuild = false;
  std::string systemLanguage = "English";
  /// What the device reports of itself; defaults follow the platform (see DefaultsFor).
  std::string deviceModel = "Generic Android Phone";
  std::string operatingSystem = "Android OS 13 / API-33";
  std::string region = "US";
  NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

  int screenWidth = 1920;
  int screenHeight = 1080;
  float dpi = 420;
  /// Pixels, origin at the bottom left. An empty rect means the full screen.
  Rect safeArea{};
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

  int targetFrameRate = -1;  ///< -1: the platform's default
  int sleepTimeout = SleepTimeout::SystemSetting;

  /// Empty: `$XDG_DATA_HOME` (or ~/.local/share) + "/" + identifier.
  std::filesystem::path persistentDataPath;
  /// The device's pictures folder. Empty: "DCIM" under the persistent data path.
  std::filesystem::path picturesPath;
  /// Searched in order. Empty: `$CF_RESOURCES`, else a "resources" folder beside or above the executable.
  std::vector<std::filesystem::path> resourceRoots;
  /// Non-empty: used as the device id instead of the one kept in the data folder.
  std::string deviceUniqueIdentifier;
  /// A web answer whose body would pass this many bytes fails as "too large".
  int64_t webBodyLimitBytes = int64_t{32} << 20;
  /// What the bodies of all requests in flight may hold together; an answer that would pass
  /// it fails as "too large" as well.
  int64_t webBodiesInFlightLimitBytes = int64_t{64} << 20;
};

class Settings {
 public:
  /// The device model and system text a device of that platform reports.
  static void ApplyPlatformDefaults(AppSettings& s);
  /// The one instance the facades below read.
  static AppSettings& Get();
  /// Back to the defaults; also forgets recorded URLs, quit calls and the cached device id.
  static void Reset();
  /// Sets one field by name from text, as the command line gives it ("screenWidth", "1280").
  /// Unknown names and bad values log an error and change nothing.
  static bool Apply(std::string_view name, std::string_view value);
};

class Application {
 public:
  static const std::string& identifier();
  static const std::string& version();
  static RuntimePlatform platform();
  static bool isEditor();
  /// Android and iPhone.
  static bool isMobilePlatform();
  static bool isDebugBuild();
  static NetworkReachability internetReachability();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static std::filesystem::path persistentDataPath();
  /// The device's pictures folder (not created here).
  static std::filesystem::path picturesPath();
  static const std::string& systemLanguage();
  /// The device's model name and its operating system with version, as the device reports them.
  static const std::string& deviceModel();
  static const std::string& operatingSystem();

  /// Recorded and traced ("url"); a front end may open it.
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedUrls();
  /// Recorded, logged, and asks the current world (if any) to stop.
  static void Quit();
  static bool quitCalled();
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  /// The full screen unless the settings give a smaller area.
  static Rect safeArea();
  static ScreenOrientation orientation();
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

class SystemInfo {
 public:
  /// 32 lowercase hex characters, made once and kept in the data folder ("device-id").
  static const std::string& deviceUniqueIdentifier();
};

}  // namespace engine
