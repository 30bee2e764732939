// A whole factory run of a seeded free-mode order in the freemium build, played by the
// autoplayer at full speed from the scene load until the cake box is kept, with the time spent
// inside the autoplayer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "content/Scenes.h"
#include "core/IContentService.h"
#include "core/LevelChanger.h"
#include "core/LevelId.h"
#include "core/ContentServiceInstaller.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "factory/CakeboxController.h"
#include "factory/FactoryGameConroller.h"
#include "factory/StaticData.h"

namespace {

constexpr double kMaxRunSeconds = 400;

void BM_FactoryRun(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "cf-factory-run-bench";
  std::filesystem::remove_all(data);
  // CF_BENCH_TRACE=1 shows the run as the game traces it.
  engine::Log::SetTracing(std::getenv("CF_BENCH_TRACE") != nullptr);
  engine::World world(engine::WorldOptions{7, 1.0 / 60.0});
  auto& settings = engine::Settings::Get();
  settings.persistentDataPath = data;
  settings.resourceRoots = {CF_SOURCE_RESOURCES};
  *core::ContentServiceInstaller::SelectedBuildType = core::BuildType::Freemium;
  content::RegisterContent(world);
  world.BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });

  double player = 0, wall = 0;
  for (auto _ : state) {
    // Each run starts as a visit from the people tablet would: no box kept, a fresh order.
    state.PauseTiming();
    if (auto* kept = factory::CakeboxController::CakeBoxController()) engine::Destroy(&kept->gameObject());
    factory::StaticData::Current().CurrentTaskData.reset();
    // Through the level changer, as the game changes scenes: the last run's tablet goes.
    world.Step();
    const auto* before = factory::FactoryGameConroller::Instance();
    world.projectContainer().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Factory, false);
    while (factory::FactoryGameConroller::Instance() == before || !factory::FactoryGameConroller::Instance()) world.Step();
    state.ResumeTiming();

    app::Autoplay autoplay;
    const double start = world.time().unscaledTime;
    const double playerStart = app::Autoplay::SecondsInside();
    const auto wallStart = std::chrono::steady_clock::now();
    while (!factory::CakeboxController::CakeBoxController()) {
      if (world.time().unscaledTime - start > kMaxRunSeconds) {
        state.SkipWithError("the run did not end");
        return;
      }
      autoplay.Update(world);
      world.Step();
    }
    player += app::Autoplay::SecondsInside() - playerStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  }
  // The built-in player's part of a run, on the steady clock, and as a share of the run's real time.
  state.counters["player_ms"] = benchmark::Counter(player * 1e3 / static_cast<double>(state.iterations()));
  state.counters["player_share"] = wall > 0 ? player / wall : 0;
  std::filesystem::remove_all(data);
}

}  // namespace

BENCHMARK(BM_FactoryRun)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
