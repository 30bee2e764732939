#include "app/Game.h"

#include <sys/random.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "app/StopSignals.h"
#include "content/Scenes.h"
#include "core/AndroidBackButton.h"
#include "core/ContentServiceInstaller.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "net/Web.h"
#include "plexa/Consts.h"
#include "sdk/AdNetworkKit.h"
#include "sdk/DeviceLocale.h"
#include "ui/PopupManager.h"
#include "services/ParentalControlSettings.h"

namespace app {
namespace {

void ApplyDevice(const Options& o) {
  auto& s = engine::Settings::Get();
  s.isDebugBuild = o.debugBuild;
  if (o.platform == "ios") {
    s.platform = engine::RuntimePlatform::IPhonePlayer;
  } else if (o.platform == "editor") {
    s.platform = engine::RuntimePlatform::LinuxEditor;
    s.isEditor = true;
  } else {
    s.platform = engine::RuntimePlatform::Android;
  }
  engine::Settings::ApplyPlatformDefaults(s);
  if (o.buildType == "premium")
    *core::ContentServiceInstaller::SelectedBuildType = core::BuildType::Premium;
  else if (o.buildType == "adsonly")
    *core::ContentServiceInstaller::SelectedBuildType = core::BuildType::AdsOnly;
  else if (o.buildType == "freemium")
    *core::ContentServiceInstaller::SelectedBuildType = core::BuildType::Freemium;
  if (!o.dataDir.empty()) s.persistentDataPath = o.dataDir;
  if (!o.resourcesDir.empty()) s.resourceRoots = {o.resourcesDir};
  if (!o.plexaUrl.empty()) net::Urls::Set(plexa::Consts::RootUrlSettingName, o.plexaUrl);
  if (!o.language.empty()) {
    if (!sdk::DeviceLocale::Set(o.language)) engine::Log::Error("--language \"" + o.language + "\" is not a language code");
  }
}

// Says why the game cannot run here, or nothing. A run that cannot read its resources has
// nothing to show; one that cannot write its data folder would lose a child's progress.
std::optional<std::string> CannotRun() {
  namespace fs = std::filesystem;
  const auto roots = engine::Resources::Roots();
  if (roots.empty()) return "no resources folder found (give one with --resources)";
  std::error_code ec;
  for (const fs::path& root : roots) {
    if (!fs::is_directory(root, ec)) return "the resources folder " + root.string() + " does not exist";
    fs::directory_iterator it(root, ec);
    if (ec) return "the resources folder " + root.string() + " cannot be read: " + ec.message();
  }
  const fs::path data = engine::Files::PersistentDataPath();
  if (!fs::is_directory(data, ec)) return "the data folder " + data.string() + " cannot be made";
  std::string error;
  const fs::path probe = data / ".write-check";
  if (!engine::Files::WriteAtomic(probe, std::string_view("ok"), &error))
    return "the data folder " + data.string() + " cannot be written: " + error;
  fs::remove(probe, ec);
  return std::nullopt;
}

// Where the device clock of a run on simulated time starts: 5 January 2026, 09:00 UTC.
const engine::Time::Clock::time_point kSimulatedDeviceStart =
    std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{9};

// The device takes the app away and gives it back: no frame runs meanwhile, only the device
// clock moves on.
void StayInBackground(engine::World& world, double seconds) {
  world.SetFocus(false);
  world.SetPaused(true);
  engine::Time::SetUtcNow(engine::Time::UtcNow() +
                          std::chrono::duration_cast<engine::Time::Clock::duration>(std::chrono::duration<double>(seconds)));
  world.SetPaused(false);
  world.SetFocus(true);
}

// A run that names no seed still differs from the last one (a fresh install's device id above
// all), and says its seed so that it can be played again.
uint32_t EntropySeed() {
  uint32_t seed = 0;
  if (::getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
  return std::random_device{}();
}

}  // namespace

int RunGame(const Options& o) {
  engine::Log::SetTracing(o.trace);
  engine::Log::SetProblemsToStderr(true);
  const uint32_t seed = o.seed ? *o.seed : EntropySeed();
  engine::Log::SetClock({});  // stamped 0.00, before the world's clock exists
  engine::Log::Trace("app", "seed " + std::to_string(seed));
  auto world = std::make_unique<engine::World>(engine::WorldOptions{seed, 1.0 / 60.0});
  // A run on simulated time keeps a simulated device clock too, so no date of the host's
  // (a mail's date, a cool-down, a photo's name) makes one run differ from the next.
  if (!o.realtime) engine::Time::SetUtcNow(kSimulatedDeviceStart);
  ApplyDevice(o);
  engine::Log::SetProblemsToStderr(false);  // the check's own line says it all
  const auto why = CannotRun();
  engine::Log::SetProblemsToStderr(true);
  if (why) {
    std::fprintf(stderr, "candy-factory: %s\n", why->c_str());
    return 1;
  }
  // The ad networks answer on game time, at the end of the frame: same seed, same trace.
  sdk::RunAdNetworksOnGameClock(*world, seed);
  if (o.debugBuild) sdk::LoadAdNetworkSettings(engine::Application::persistentDataPath() / "AdNetworks.json");

  content::RegisterContent(*world);
  const ParentalGate gate = o.parentalGate == "numeric" ? ParentalGate::Numeric
                            : o.parentalGate == "math"  ? ParentalGate::Math
                                                        : ParentalGate::None;
  *services::ParentalControlSettings::IsParentalControlForcedOn = gate != ParentalGate::None;
  world->BuildProjectContainer([gate](di::Container& c) { InstallProject(c, gate); });
  world->LoadScene(o.scene.empty() ? std::string(content::kFirstScene) : o.scene);
  // The first scene places the app-wide back key; a run that skips it makes its own.
  if (!o.scene.empty() && o.scene != content::kFirstScene) core::AndroidBackButton::Instance();

  // Autoplay without a length plays one whole cycle: it ends once the first end-of-cycle
  // popup has closed.
  const bool wholeCycle = o.autoplay && !o.frames && !o.seconds;
  bool cycleClosed = false;
  engine::Connection cycleEnd;
  if (auto* popups = world->projectContainer().TryResolve<ui::PopupManager>(); popups && wholeCycle)
    cycleEnd = popups->OnPopupClose().Subscribe([&](ui::PopupId id) { cycleClosed |= id == ui::PopupId::PopupEndGame; });

  const auto frameLength = std::chrono::duration<double>(world->frameSeconds());
  auto nextFrame = std::chrono::steady_clock::now();
  int64_t frames = 0;
  int status = 0;
  const double seconds = wholeCycle ? kWholeCycleLimitSeconds : o.seconds.value_or(kDefaultRunSeconds);
  Autoplay autoplay(0.5, o.autoplayGate == "pass", o.autoplayVisits);
  std::vector<Options::Background> backgrounds = o.backgrounds;
  std::stable_sort(backgrounds.begin(), backgrounds.end(),
                   [](const Options::Background& a, const Options::Background& b) { return a.at < b.at; });
  size_t nextBackground = 0;
  // A stop signal ends the loop between frames, never inside one.
  while (!world->quitRequested() && !cycleClosed && !StopSignals::Received()) {
    if (o.frames ? frames >= *o.frames : world->time().unscaledTime >= seconds - 1e-9) {
      if (wholeCycle) {
        engine::Log::Error("autoplay: no end of cycle after " + std::to_string(static_cast<int>(seconds)) +
                           " s of game time");
        status = 1;
      }
      break;
    }
    while (nextBackground < backgrounds.size() && world->time().unscaledTime >= backgrounds[nextBackground].at - 1e-9)
      StayInBackground(*world, backgrounds[nextBackground++].seconds);
    if (o.autoplay) autoplay.Update(*world);
    world->Step();
    ++frames;
    if (o.realtime) {
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength);
      std::this_thread::sleep_until(nextFrame);
    }
  }
  cycleEnd.Disconnect();
  const int stopSignal = StopSignals::Received();
  if (stopSignal) status = 128 + stopSignal;
  auto& prefs = engine::PlayerPrefs::Store();
  if (prefs.dirty() && !prefs.Save()) {
    std::fprintf(stderr, "candy-factory: the preferences could not be saved to %s\n", prefs.file().c_str());
    if (!stopSignal) status = 1;
  }
  // The last line comes after the world is gone, stamped with the game time it reached.
  const double endTime = world->time().time;
  world.reset();
  engine::Log::SetClock([endTime] { return endTime; });
  engine::Log::Trace("app", "stopped after " + std::to_string(frames) + " frames" +
                               (stopSignal ? std::string(" by ") + StopSignals::Name(stopSignal) : ""));
  std::fflush(stdout);  // a pipe or file holds the trace in its buffer until now
  return status;
}

}  // namespace app
