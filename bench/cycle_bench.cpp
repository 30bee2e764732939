// A whole cycle on a fresh data folder, from the logo to the closed end-of-cycle popup, played
// by the autoplayer through the program's own frame loop at full speed. Reports the cycle's CPU
// seconds and the process's peak resident memory, the CPU per order made in the factory, and
// the time spent inside the built-in player.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/Autoplay.h"
#include "app/Game.h"
#include "app/Options.h"
#include "engine/Log.h"

namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

bool EndsWith(std::string_view line, std::string_view tail) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line.size() >= tail.size() && line.substr(line.size() - tail.size()) == tail;
}

void BM_WholeCycle(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "cf-cycle-bench";
  // CF_BENCH_TRACE=1 prints the run as the game traces it.
  const bool print = std::getenv("CF_BENCH_TRACE") != nullptr;
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    int orders = 0;
    bool cycleEnded = false;
    // The trace is on, as in the README's run, and read here for the orders and the cycle's end.
    engine::Log::SetSink([&](const std::string& line) {
      if (EndsWith(line, " factory run end")) ++orders;
      if (EndsWith(line, " cycle end 1")) cycleEnded = true;
      if (print) std::puts(line.c_str());
    });
    app::Options options;
    options.autoplay = true;
    options.trace = true;
    options.seed = 7;
    options.dataDir = data;
    options.resourcesDir = CF_SOURCE_RESOURCES;
    const double cpuStart = ProcessCpuSeconds();
    const double playerStart = app::Autoplay::SecondsInside();
    const auto wallStart = std::chrono::steady_clock::now();
    const int status = app::RunGame(options);
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double player = app::Autoplay::SecondsInside() - playerStart;
    engine::Log::SetSink(nullptr);
    if (status != 0 || !cycleEnded || orders == 0) {
      state.SkipWithError("the cycle did not end");
      break;
    }
    state.counters["cpu_s"] = cpu;
    // The built-in player's part, on the steady clock, and as a share of the run's real time.
    state.counters["player_s"] = player;
    state.counters["player_share"] = player / wall;
    state.counters["orders"] = orders;
    state.counters["cpu_s_per_order"] = cpu / orders;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  }
  std::filesystem::remove_all(data);
}

}  // namespace

// One iteration: the figures are one cycle's, and the data folder must start fresh.
BENCHMARK(BM_WholeCycle)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_MAIN();
