// One frame of a busy scene, in the shape the game's scenes take at their heaviest.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/World.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/Input.h"
#include "physics/Physics.h"
#include "bench/support/CountingAllocator.h"
#include "tween/Tween.h"

namespace {

// Gives the frame a steady load of behaviour calls: each update reads the local position, moves it
// by 0.001 and writes it back.
class Spinner : public engine::Behaviour {
 public:
  void Update() override {
    auto p = transform().localPosition();
    p.x += 0.001f;
    transform().SetLocalPosition(p);
  }
};

// One coroutine that never returns. Between wake-ups 0.25 s apart it is merely waiting, so a frame
// mostly pays for checking that it isn't due yet.
class Waiter : public engine::Behaviour {
 public:
  void Start() override { StartRoutine(Loop()); }
  engine::Routine Loop() {
    for (;;) {
      co_await engine::WaitForSeconds(0.25);
      ++count;
    }
  }
  int count = 0;
};

class Prober : public engine::Behaviour {
 public:
  // Ten rays run along +z at x -5 to 4, then a sphere of radius 0.5 is swept 20 units along y 0,
  // where BusyFrame places a row of colliders. DoNotOptimize keeps the compiler from dropping
  // queries whose results nobody reads.
  void Update() override {
    for (int i = 0; i < 10; ++i) {
      auto hit = engine::Physics::Raycast({static_cast<float>(i) - 5.f, 0.5f, -10.f}, {0, 0, 1}, 100.f);
      benchmark::DoNotOptimize(hit);
    }
    engine::Physics::SphereCastAll(sweep_, {-10, 0, 0}, 0.5f, {1, 0, 0}, 20.f);
    benchmark::DoNotOptimize(sweep_);
  }

 private:
  std::vector<engine::RaycastHit> sweep_;  // kept, as a per-frame query's caller would
};

void BusyFrame(benchmark::State& state) {
  // The objects below are made by static calls that name no world, so it has to exist first.
  // Google Benchmark may call this function several times to settle the iteration count, and each
  // call builds the scene again outside the timed loop.
  engine::World world;
  auto* camGo = engine::GameObject::Create("camera");
  camGo->tag = "MainCamera";
  camGo->transform().SetLocalPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->orthographicSize = 5;

  for (int i = 0; i < 2000; ++i) engine::GameObject::Create("obj")->AddComponent<Spinner>();
  for (int i = 0; i < 500; ++i) engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  for (int i = 0; i < 500; ++i) {
    auto* go = engine::GameObject::Create("tweened");
    // Looping back and forth without end keeps all 500 tweens alive, so late frames carry the same
    // load as early ones.
    tween::LocalMove(go->transform(), {5, 5, 0}, 1.0f).SetLoops(-1, tween::LoopType::Yoyo);
  }
  // Rows of 20 colliders around y 0; more colliders make more rows, the queries stay the same.
  const int colliders = static_cast<int>(state.range(0));
  const int rows = colliders / 20;
  for (int i = 0; i < colliders; ++i) {
    auto* go = engine::GameObject::Create("collider");
    // Both divisions are on integers, before the cast. With 200 colliders there are 10 rows: i =
    // 47 gives column 7 and row 2, so x is -3 and y is 2 - 5 = -3.
    go->transform().SetLocalPosition(
        {static_cast<float>(i % 20) - 10.f, static_cast<float>(i / 20 - rows / 2), 0});
    go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  }
  for (int i = 0; i < 20; ++i) {
    auto* go = engine::GameObject::Create("button");
    // The buttons are 0.4 wide and 0.45 apart, so they don't overlap, and z -1 puts them nearer
    // the camera than the grid at z 0.
    go->transform().SetLocalPosition({static_cast<float>(i) * 0.45f - 4.5f, -4.5f, -1});
    go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.1f});
    go->AddComponent<kit::UIItem>();
  }
  engine::GameObject::Create("prober")->AddComponent<Prober>();
  world.Step();

  auto& input = engine::Input::system();
  // The middle of the screen across, where button 10 stands: 10 * 0.45 - 4.5 = 0.
  const engine::Vector2 touchAt{static_cast<float>(engine::Screen::width()) / 2, 40.f};
  // Flipped after each push, so Began and Ended take turns for finger 0. The 20 warm-up frames
  // leave it false again, and the timed loop carries on from there.
  bool down = false;
  // Warm up: the first frames grow the engine's buffers to their steady size.
  for (int i = 0; i < 20; ++i) {
    input.PushTouch(0, down ? engine::TouchPhase::Ended : engine::TouchPhase::Began, touchAt);
    down = !down;
    world.Step();
  }
  // Read after the warm-up, because the counter covers the whole program and would otherwise
  // include building the scene.
  const uint64_t allocationsBefore = bench_support::AllocationCount();
  for (auto _ : state) {
    input.PushTouch(0, down ? engine::TouchPhase::Ended : engine::TouchPhase::Began, touchAt);
    down = !down;
    world.Step();
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench_support::AllocationCount() - allocationsBefore) /
                                                      static_cast<double>(state.iterations()));
  state.SetLabel("one frame: 2000 behaviours, 500 routines, 500 tweens, " + std::to_string(colliders) +
                 " colliders, 20 items" + (engine::Physics::usingBroadphase() ? "" : ", every collider tested"));
}
BENCHMARK(BusyFrame)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same frames with the queries testing every collider, for comparison.
void BusyFrameWithoutBroadphase(benchmark::State& state) {
  // The switch is global, so it is set before BusyFrame builds its world and put back afterwards
  // for the benchmarks that follow.
  engine::Physics::UseBroadphase(false);
  BusyFrame(state);
  engine::Physics::UseBroadphase(true);
}
BENCHMARK(BusyFrameWithoutBroadphase)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Only the routine and tween steps: many waiting routines and looping tweens on idle objects.
void RoutinesAndTweens(benchmark::State& state) {
  engine::World world;
  // One number sets both the routines and the tweens. There is no camera, collider or touch here.
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine::GameObject::Create("waiter")->AddComponent<Waiter>();
  for (int i = 0; i < n; ++i) {
    auto* go = engine::GameObject::Create("tweened");
    tween::LocalMove(go->transform(), {5, 5, 0}, 1.0f).SetLoops(-1, tween::LoopType::Yoyo);
  }
  for (int i = 0; i < 20; ++i) world.Step();
  const uint64_t allocationsBefore = bench_support::AllocationCount();
  for (auto _ : state) world.Step();
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench_support::AllocationCount() - allocationsBefore) /
                                                      static_cast<double>(state.iterations()));
  state.SetLabel("one frame: " + std::to_string(n) + " routines, " + std::to_string(n) + " tweens");
}
BENCHMARK(RoutinesAndTweens)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
