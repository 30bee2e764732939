// One frame of a busy scene, in the shape the game's scenes take at their heaviest.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Application.h"
#include "engine/World.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/Input.h"
#include "physics/Physics.h"
#include "tween/Tween.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  void Update() override {
    auto p = transform().localPosition();
    p.x += 0.001f;
    transform().SetLocalPosition(p);
  }
};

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
  void Update() override {
    for (int i = 0; i < 10; ++i) {
      auto hit = engine::Physics::Raycast({static_cast<float>(i) - 5.f, 0.5f, -10.f}, {0, 0, 1}, 100.f);
      benchmark::DoNotOptimize(hit);
    }
    auto sweep = engine::Physics::SphereCastAll({-10, 0, 0}, 0.5f, {1, 0, 0}, 20.f);
    benchmark::DoNotOptimize(sweep);
  }
};

void BusyFrame(benchmark::State& state) {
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
    tween::LocalMove(go->transform(), {5, 5, 0}, 1.0f).SetLoops(-1, tween::LoopType::Yoyo);
  }
  for (int i = 0; i < 200; ++i) {
    auto* go = engine::GameObject::Create("collider");
    go->transform().SetLocalPosition({static_cast<float>(i % 20) - 10.f, static_cast<float>(i / 20) - 5.f, 0});
    go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  }
  for (int i = 0; i < 20; ++i) {
    auto* go = engine::GameObject::Create("button");
    go->transform().SetLocalPosition({static_cast<float>(i) * 0.45f - 4.5f, -4.5f, -1});
    go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.1f});
    go->AddComponent<kit::UIItem>();
  }
  engine::GameObject::Create("prober")->AddComponent<Prober>();
  world.Step();

  auto& input = engine::Input::system();
  const engine::Vector2 touchAt{static_cast<float>(engine::Screen::width()) / 2, 40.f};
  bool down = false;
  for (auto _ : state) {
    input.PushTouch(0, down ? engine::TouchPhase::Ended : engine::TouchPhase::Began, touchAt);
    down = !down;
    world.Step();
  }
  state.SetLabel("one frame: 2000 behaviours, 500 routines, 500 tweens, 200 colliders, 20 items");
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
