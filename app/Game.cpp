#include "app/Game.h"

#include <chrono>
#include <memory>
#include <thread>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "content/Scenes.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Event.h"
#include "net/Web.h"
#include "plexa/Consts.h"
#include "sdk/DeviceLocale.h"
#include "ui/PopupManager.h"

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
  auto world = std::make_unique<engine::World>(engine::WorldOptions{o.seed, 1.0 / 60.0});
  ApplyDevice(o);

  content::RegisterContent(*world);
  world->BuildProjectContainer([](di::Container& c) { InstallProject(c); });
  world->LoadScene(content::kFirstScene);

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
  Autoplay autoplay;
  while (!world->quitRequested() && !cycleClosed) {
    if (o.frames ? frames >= *o.frames : world->time().unscaledTime >= seconds - 1e-9) {
      if (wholeCycle) {
        engine::Log::Error("autoplay: no end of cycle after " + std::to_string(static_cast<int>(seconds)) + " s of game time");
        status = 1;
      }
      break;
    }
    if (o.autoplay) autoplay.Update(*world);
    world->Step();
    ++frames;
    if (o.realtime) {
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength);
      std::this_thread::sleep_until(nextFrame);
    }
  }
  cycleEnd.Disconnect();
  // The last line comes after the world is gone, stamped with the game time it reached.
  const double endTime = world->time().time;
  world.reset();
  engine::Log::SetClock([endTime] { return endTime; });
  engine::Log::Trace("app", "stopped after " + std::to_string(frames) + " frames");
  return status;
}

}  // namespace app
