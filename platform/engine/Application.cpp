/*
 * Holds the process-wide settings and answers the Application, Screen and SystemInfo queries from
 * them. Named text values, such as those from a command line, pass through a table of setters that
 * parse and check them before the settings change. Opening a URL or quitting is recorded beside
 * the settings, where it can be read back. The device id comes from the settings if given there,
 * otherwise from a file kept between runs.
 */
#include "engine/Application.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <optional>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace engine {
namespace {

// One struct holds all the state, so Settings::Reset restores every default with a single
// assignment.
struct ApplicationData {
  AppSettings settings;
  std::vector<std::string> openedUrls;
  bool quitCalled = false;
  std::string deviceId;  // cached once made or read
};

// A function-local static is built on first use, so the state is ready even for callers that run
// during static initialisation.
ApplicationData& ApplicationState() {
  static ApplicationData state;
  return state;
}

// Accepts exactly the form NewDeviceId makes: 32 lower-case hex digits. Upper-case digits are
// refused.
bool IsDeviceId(std::string_view id) {
  return id.size() == 32 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Drawn from the world's seed, so two fresh installs run with one seed tell the same story.
std::string NewDeviceId() {
  Rng& rd = Random::Derived("device-id");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  // Four 32-bit draws give eight digits each, 32 in all. Digits come out lowest four bits first,
  // so the word 0x0000001f adds "f1000000".
  for (int i = 0; i < 4; ++i) {
    uint32_t word = rd.engine()();
    for (int j = 0; j < 8; ++j, word >>= 4) id += kHex[word & 0xf];
  }
  return id;
}

// ---- text to field, for the command line ----

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  // The whole text must be the number: "12" parses, while "12px", " 12", "+12" and an empty text
  // give nullopt, as does a value out of T's range. Unlike stream parsing, from_chars ignores the
  // locale.
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Matches exact lower-case words or a single digit, so "True" and "yes" are refused.
std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// Names match exactly, case included. An unknown name gives nullopt, which makes the setter fail
// instead of picking a default.
template <class E>
std::optional<E> ParseEnum(std::string_view text, std::initializer_list<std::pair<std::string_view, E>> names) {
  for (const auto& [name, value] : names)
    if (name == text) return value;
  return std::nullopt;
}

std::optional<Rect> ParseRect(std::string_view text) {
  float v[4];
  for (int i = 0; i < 4; ++i) {
    size_t comma = text.find(',');
    // The first three numbers must be followed by a comma and the fourth must not. "1,2,3" fails
    // at i = 2 and "1,2,3,4,5" at i = 3. On the last pass comma is npos, so substr takes all the
    // remaining text.
    if ((i < 3) != (comma != std::string_view::npos)) return std::nullopt;
    auto f = ParseNumber<float>(text.substr(0, comma));
    if (!f) return std::nullopt;
    v[i] = *f;
    if (i < 3) text.remove_prefix(comma + 1);
  }
  return Rect(v[0], v[1], v[2], v[3]);
}

// Turns a parse result into a setter's success flag; on nullopt the field keeps its value.
template <class T>
bool Assign(T& field, std::optional<T> value) {
  if (!value) return false;
  field = *value;
  return true;
}

using Setter = std::function<bool(AppSettings&, std::string_view)>;

// Each setter returns false for a value it refuses. Free-text setters use the comma operator to
// assign and then yield true. The keys are views of string literals, which last for the whole run,
// so no name is copied.
const std::map<std::string_view, Setter>& Setters() {
  static const std::map<std::string_view, Setter> setters = {
      {"identifier", [](AppSettings& s, std::string_view v) { return !v.empty() && (s.identifier = v, true); }},
      {"version", [](AppSettings& s, std::string_view v) { return s.version = v, true; }},
      {"platform",
       [](AppSettings& s, std::string_view v) {
         using P = RuntimePlatform;
         return Assign(s.platform, ParseEnum<P>(v, {{"Android", P::Android},
                                                    {"IPhonePlayer", P::IPhonePlayer},
                                                    {"WindowsEditor", P::WindowsEditor},
                                                    {"OSXEditor", P::OSXEditor},
                                                    {"LinuxEditor", P::LinuxEditor},
                                                    {"WindowsPlayer", P::WindowsPlayer},
                                                    {"LinuxPlayer", P::LinuxPlayer}}));
       }},
      {"isEditor", [](AppSettings& s, std::string_view v) { return Assign(s.isEditor, ParseBool(v)); }},
      {"isDebugBuild", [](AppSettings& s, std::string_view v) { return Assign(s.isDebugBuild, ParseBool(v)); }},
      {"systemLanguage", [](AppSettings& s, std::string_view v) { return s.systemLanguage = v, true; }},
      {"region", [](AppSettings& s, std::string_view v) { return s.region = v, true; }},
      {"internetReachability",
       [](AppSettings& s, std::string_view v) {
         using N = NetworkReachability;
         return Assign(s.internetReachability,
                       ParseEnum<N>(v, {{"NotReachable", N::NotReachable},
                                        {"ReachableViaCarrierDataNetwork", N::ReachableViaCarrierDataNetwork},
                                        {"ReachableViaLocalAreaNetwork", N::ReachableViaLocalAreaNetwork}}));
       }},
      {"screenWidth",
       [](AppSettings& s, std::string_view v) {
         // The test of n must come first, as it guards the dereference. Zero and negative sizes
         // are refused.
         auto n = ParseNumber<int>(v);
         return n && *n > 0 && Assign(s.screenWidth, n);
       }},
      {"screenHeight",
       [](AppSettings& s, std::string_view v) {
         auto n = ParseNumber<int>(v);
         return n && *n > 0 && Assign(s.screenHeight, n);
       }},
      {"dpi",
       [](AppSettings& s, std::string_view v) {
         // A NaN, which from_chars can produce from "nan", also fails the comparison with 0.
         auto n = ParseNumber<float>(v);
         return n && *n > 0 && Assign(s.dpi, n);
       }},
      {"safeArea", [](AppSettings& s, std::string_view v) { return Assign(s.safeArea, ParseRect(v)); }},
      {"orientation",
       [](AppSettings& s, std::string_view v) {
         using O = ScreenOrientation;
         return Assign(s.orientation, ParseEnum<O>(v, {{"Portrait", O::Portrait},
                                                       {"PortraitUpsideDown", O::PortraitUpsideDown},
                                                       {"LandscapeLeft", O::LandscapeLeft},
                                                       {"LandscapeRight", O::LandscapeRight}}));
       }},
      {"targetFrameRate", [](AppSettings& s, std::string_view v) { return Assign(s.targetFrameRate, ParseNumber<int>(v)); }},
      {"sleepTimeout", [](AppSettings& s, std::string_view v) { return Assign(s.sleepTimeout, ParseNumber<int>(v)); }},
      {"persistentDataPath", [](AppSettings& s, std::string_view v) { return s.persistentDataPath = v, true; }},
      {"picturesPath", [](AppSettings& s, std::string_view v) { return s.picturesPath = v, true; }},
      {"resourceRoots",
       [](AppSettings& s, std::string_view v) {
         // Colon-separated, like PATH.
         std::vector<std::filesystem::path> roots;
         // Empty parts are dropped: "a::b:" gives a and b. An empty value never enters the loop
         // and so clears the list.
         while (!v.empty()) {
           size_t colon = v.find(':');
           if (colon != 0) roots.emplace_back(v.substr(0, colon));
           if (colon == std::string_view::npos) break;
           v.remove_prefix(colon + 1);
         }
         s.resourceRoots = std::move(roots);
         return true;
       }},
      {"webBodyLimitBytes",
       [](AppSettings& s, std::string_view v) {
         // Parsed as 64 bits, so a limit above 2 GiB still fits.
         auto n = ParseNumber<int64_t>(v);
         return n && *n > 0 && Assign(s.webBodyLimitBytes, n);
       }},
      {"webBodiesInFlightLimitBytes",
       [](AppSettings& s, std::string_view v) {
         auto n = ParseNumber<int64_t>(v);
         return n && *n > 0 && Assign(s.webBodiesInFlightLimitBytes, n);
       }},
      {"deviceUniqueIdentifier",
       [](AppSettings& s, std::string_view v) {
         s.deviceUniqueIdentifier = v;
         // The cached id lies outside the settings copy being edited, so it is cleared in the live
         // state. If the setting is later emptied, the next query goes back to the file.
         ApplicationState().deviceId.clear();
         return true;
       }},
  };
  return setters;
}

}  // namespace

// ---- Settings ----

AppSettings& Settings::Get() { return ApplicationState().settings; }

// Also drops the opened URLs, the quit flag and the cached device id. A reference from
// Settings::Get stays valid and then shows the defaults. The device id file is left alone, so the
// same id is read again.
void Settings::Reset() { ApplicationState() = ApplicationData{}; }

bool Settings::Apply(std::string_view name, std::string_view value) {
  const auto& setters = Setters();
  auto it = setters.find(name);
  if (it == setters.end()) {
    Log::Error("Unknown setting '" + std::string(name) + "'");
    return false;
  }
  // The setter edits a copy that is stored only on success, so a refused value leaves the settings
  // as they were.
  AppSettings changed = ApplicationState().settings;
  if (!it->second(changed, value)) {
    Log::Error("Bad value '" + std::string(value) + "' for setting '" + std::string(name) + "'");
    return false;
  }
  ApplicationState().settings = std::move(changed);
  return true;
}

// ---- Application ----

const std::string& Application::identifier() { return ApplicationState().settings.identifier; }
const std::string& Application::version() { return ApplicationState().settings.version; }
RuntimePlatform Application::platform() { return ApplicationState().settings.platform; }
bool Application::isEditor() { return ApplicationState().settings.isEditor; }
// Follows the configured platform, not the machine running the code, so a desktop run set to
// Android counts as mobile.
bool Application::isMobilePlatform() {
  RuntimePlatform p = platform();
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::isDebugBuild() { return ApplicationState().settings.isDebugBuild; }
NetworkReachability Application::internetReachability() { return ApplicationState().settings.internetReachability; }
int Application::targetFrameRate() { return ApplicationState().settings.targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { ApplicationState().settings.targetFrameRate = fps; }
std::filesystem::path Application::persistentDataPath() { return Files::PersistentDataPath(); }

std::filesystem::path Application::picturesPath() {
  const AppSettings& s = Settings::Get();
  // With no pictures path configured, a DCIM folder under the persistent data path stands in.
  return s.picturesPath.empty() ? Files::PersistentDataPath() / "DCIM" : s.picturesPath;
}
const std::string& Application::systemLanguage() { return ApplicationState().settings.systemLanguage; }
const std::string& Application::deviceModel() { return ApplicationState().settings.deviceModel; }
const std::string& Application::operatingSystem() { return ApplicationState().settings.operatingSystem; }

// Overwrites the device model and operating system from s.platform, so it has to run after the
// platform is set and before any custom values for those two fields. The platform setter does not
// call it.
void Settings::ApplyPlatformDefaults(AppSettings& s) {
  switch (s.platform) {
    case RuntimePlatform::Android:
      s.deviceModel = "Generic Android Phone";
      s.operatingSystem = "Android OS 13 / API-33";
      break;
    case RuntimePlatform::IPhonePlayer:
      s.deviceModel = "iPhone";
      s.operatingSystem = "iOS 17.0";
      break;
    // Editors and desktop players share one description.
    default:
      s.deviceModel = "Desktop";
      s.operatingSystem = "Linux";
      break;
  }
}

// Launches no browser; the address is only recorded and traced, and openedUrls returns the list in
// call order.
void Application::OpenURL(const std::string& url) {
  ApplicationState().openedUrls.push_back(url);
  Log::Trace("url", url);
}

const std::vector<std::string>& Application::openedUrls() { return ApplicationState().openedUrls; }

void Application::Quit() {
  // The flag is set even when no world exists. Quit then returns to its caller, as the world is
  // only asked to stop.
  ApplicationState().quitCalled = true;
  Log::Info("Application quit requested");
  if (World* world = World::CurrentOrNull()) world->RequestQuit();
}

bool Application::quitCalled() { return ApplicationState().quitCalled; }

// ---- Screen ----

int Screen::width() { return ApplicationState().settings.screenWidth; }
int Screen::height() { return ApplicationState().settings.screenHeight; }
float Screen::dpi() { return ApplicationState().settings.dpi; }

Rect Screen::safeArea() {
  const AppSettings& s = ApplicationState().settings;
  // A safe area without positive width and height counts as unset and becomes the full screen: a
  // 1080 by 1920 screen gives (0, 0, 1080, 1920).
  if (s.safeArea.width > 0 && s.safeArea.height > 0) return s.safeArea;
  return Rect(0, 0, static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight));
}

ScreenOrientation Screen::orientation() { return ApplicationState().settings.orientation; }
int Screen::sleepTimeout() { return ApplicationState().settings.sleepTimeout; }
void Screen::SetSleepTimeout(int value) { ApplicationState().settings.sleepTimeout = value; }

// ---- SystemInfo ----

const std::string& SystemInfo::deviceUniqueIdentifier() {
  ApplicationData& s = ApplicationState();
  // Sources are tried from the most explicit down: the setting, the id cached for this run, the
  // file, then a new id. A configured id is neither cached nor written to the file.
  if (!s.settings.deviceUniqueIdentifier.empty()) return s.settings.deviceUniqueIdentifier;
  if (!s.deviceId.empty()) return s.deviceId;

  std::filesystem::path file = Files::PersistentDataPath() / "device-id";
  if (Files::Exists(file)) {
    // An id is 32 characters: anything much longer is not one.
    std::optional<std::string> kept = Files::ReadText(file, 4096);
    // A failed read becomes an empty text, which fails IsDeviceId and leads to a new id. The
    // trimming below is needed because the file is written with a closing newline.
    std::string id = kept.value_or("");
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
    if (IsDeviceId(id)) return s.deviceId = id;
    Log::Error("Device id file " + file.string() + " is not a device id; making a new one");
  }
  // Cached before the write, so later calls in this run return the same id without reading the
  // file. The write replaces a malformed file, and the next run then finds a valid id.
  s.deviceId = NewDeviceId();
  Files::WriteAtomic(file, s.deviceId + "\n");
  return s.deviceId;
}

}  // namespace engine
