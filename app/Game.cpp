#include "app/Game.h"

#include <chrono>
#include <thread>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "content/Scenes.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "net/Web.h"
#include "plexa/Consts.h"
#include "sdk/DeviceLocale.h"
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
  if (!o.dataDir.empty()) s.persistentDataPath = o.dataDir;
  if (!o.resourcesDir.empty()) s.resourceRoots = {o.resourcesDir};
  if (!o.plexaUrl.empty()) net::Urls::Set(plexa::Consts::RootUrlSettingName, o.plexaUrl);
  if (!o.language.empty()) {
    if (!sdk::DeviceLocale::Set(o.language)) engine::Log::Error("--language \"" + o.language + "\" is not a language code");
  }
}

}  // namespace

int RunGame(const Options& o) {
  engine::Log::SetTracing(o.trace);
  engine::World world(engine::WorldOptions{o.seed, 1.0 / 60.0});
  ApplyDevice(o);

  content::RegisterContent(world);
  const ParentalGate gate = o.parentalGate == "numeric" ? ParentalGate::Numeric
                            : o.parentalGate == "math"  ? ParentalGate::Math
                                                        : ParentalGate::None;
  services::ParentalControlSettings::IsParentalControlForcedOn = gate != ParentalGate::None;
  world.BuildProjectContainer([gate](di::Container& c) { InstallProject(c, gate); });
  world.LoadScene(content::kFirstScene);

  const auto frameLength = std::chrono::duration<double>(world.frameSeconds());
  auto nextFrame = std::chrono::steady_clock::now();
  int64_t frames = 0;
  const double seconds = o.seconds.value_or(kDefaultRunSeconds);
  Autoplay autoplay;
  while (!world.quitRequested()) {
    if (o.frames ? frames >= *o.frames : world.time().unscaledTime >= seconds - 1e-9) break;
    if (o.autoplay) autoplay.Update(world);
    world.Step();
    ++frames;
    if (o.realtime) {
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength);
      std::this_thread::sleep_until(nextFrame);
    }
  }
  engine::Log::Trace("app", "stopped after " + std::to_string(frames) + " frames");
  return 0;
}

}  // namespace app
