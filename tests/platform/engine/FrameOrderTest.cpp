#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "di/Container.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

std::vector<std::string> g_log;

class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  void Inject(di::Container&) override { g_log.push_back(tag_ + ".Inject"); }
  void Awake() override { g_log.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_log.push_back(tag_ + ".Start"); }
  void FixedUpdate() override { g_log.push_back(tag_ + ".FixedUpdate"); }
  void Update() override { g_log.push_back(tag_ + ".Update"); }
  void LateUpdate() override { g_log.push_back(tag_ + ".LateUpdate"); }
  void OnGUI() override { g_log.push_back(tag_ + ".OnGUI"); }
  void OnDisable() override { g_log.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// Updates with a log line and then does what the test asks of it this frame.
class Updater : public engine::Behaviour {
 public:
  explicit Updater(std::string tag) : tag_(std::move(tag)) {}
  void Update() override {
    g_log.push_back(tag_);
    if (then) std::exchange(then, nullptr)();
  }
  std::function<void()> then;

 private:
  std::string tag_;
};

class TickService : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::ITickable, di::IDisposable>;
  void Initialize() override { g_log.push_back("scene.Initialize"); }
  void Tick() override { g_log.push_back("scene.Tick"); }
  void Dispose() override { g_log.push_back("scene.Dispose"); }
};

class RoutineRecorder : public engine::Behaviour {
 public:
  void Start() override { StartRoutine(Run()); }
  engine::Routine Run() {
    for (;;) {
      co_await engine::NextFrame();
      g_log.push_back("routine.NextFrame");
      co_await engine::EndOfFrame();
      g_log.push_back("routine.EndOfFrame");
    }
  }
};

class FrameOrderTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    g_log.clear();
  }
};

TEST_F(FrameOrderTest, SceneLoadThenFramesRunHooksInOrder) {
  world->RegisterScene("First", [](engine::SceneBuilder& b) {
    auto* parent = engine::GameObject::Create("parent");
    parent->AddComponent<Recorder>("p");
    auto* child = engine::GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>("c");
    b.AddInstaller([](di::Container& c) { c.BindInterfacesTo<TickService>(); });
  });
  world->RegisterScene("Second", [](engine::SceneBuilder&) {});
  world->sceneLoaded.Subscribe([](engine::Scene& s) { g_log.push_back("sceneLoaded " + s.name()); }).Disconnect();
  auto conn = world->sceneLoaded.Subscribe([](engine::Scene& s) { g_log.push_back("sceneLoaded " + s.name()); });

  world->LoadScene("First");
  EXPECT_TRUE(g_log.empty()) << "a load waits for the next frame";
  world->Step(0.02);  // exactly one fixed step

  const std::vector<std::string> firstFrame = {
      "p.Inject", "c.Inject",                    // injected before any creation hook
      "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable",  // parents before children
      "sceneLoaded First", "scene.Initialize",
      "p.Start", "c.Start",
      "p.FixedUpdate", "c.FixedUpdate",
      "p.Update", "c.Update", "scene.Tick",
      "p.LateUpdate", "c.LateUpdate",
      "p.OnGUI", "c.OnGUI"};
  EXPECT_EQ(g_log, firstFrame);

  g_log.clear();
  world->LoadScene("Second");
  world->Step(0.02);
  const std::vector<std::string> unload = {"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy",
                                           "scene.Dispose", "sceneLoaded Second"};
  EXPECT_EQ(g_log, unload);
}

TEST_F(FrameOrderTest, RoutinesResumeAfterUpdateAndEndOfFrameAfterGui) {
  world->RegisterScene("S", [](engine::SceneBuilder&) {
    auto* go = engine::GameObject::Create("go");
    go->AddComponent<Recorder>("b");
    go->AddComponent<RoutineRecorder>();
  });
  world->LoadScene("S");
  world->Step(0.005);  // no fixed step in these frames
  g_log.clear();
  world->Step(0.005);
  const std::vector<std::string> frame = {"b.Update", "routine.NextFrame", "b.LateUpdate", "b.OnGUI",
                                          "routine.EndOfFrame"};
  EXPECT_EQ(g_log, frame);
}

TEST_F(FrameOrderTest, FixedStepsFollowTheAccumulator) {
  world->RegisterScene("S", [](engine::SceneBuilder&) { engine::GameObject::Create("go")->AddComponent<Recorder>("b"); });
  world->LoadScene("S");
  world->Step(1.0 / 60);
  int fixed = 0;
  g_log.clear();
  for (int i = 0; i < 60; ++i) world->Step(1.0 / 60);
  for (auto& l : g_log) fixed += l == "b.FixedUpdate";
  EXPECT_EQ(fixed, 50);  // one second at 0.02 s per fixed step
}

TEST_F(FrameOrderTest, UpdatesKeepCreationOrderThroughDisablesAndEnablesMidPass) {
  auto* go = engine::GameObject::Create("go");
  auto* a = go->AddComponent<Updater>("a");
  auto* b = go->AddComponent<Updater>("b");
  auto* c = go->AddComponent<Updater>("c");
  auto* d = go->AddComponent<Updater>("d");
  world->Step();
  const auto frame = [&] {
    g_log.clear();
    world->Step();
    return g_log;
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(frame(), (Lines{"a", "b", "c", "d"}));

  b->SetEnabled(false);
  d->SetEnabled(false);
  EXPECT_EQ(frame(), (Lines{"a", "c"}));
  // Back on between frames: in its place, not at the end.
  b->SetEnabled(true);
  EXPECT_EQ(frame(), (Lines{"a", "b", "c"}));
  // Turned on by one before it in the pass: updated in that pass.
  a->then = [&] { d->SetEnabled(true); };
  EXPECT_EQ(frame(), (Lines{"a", "b", "c", "d"}));
  // Turned on by one after it: the pass has gone by, so from the next frame; the rest of the
  // pass runs once each.
  b->SetEnabled(false);
  EXPECT_EQ(frame(), (Lines{"a", "c", "d"}));
  c->then = [&] { b->SetEnabled(true); };
  EXPECT_EQ(frame(), (Lines{"a", "c", "d"}));
  EXPECT_EQ(frame(), (Lines{"a", "b", "c", "d"}));
  // Off and on again within one pass, behind it: updated as if never off.
  d->then = [&] {
    a->SetEnabled(false);
    a->SetEnabled(true);
  };
  EXPECT_EQ(frame(), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(frame(), (Lines{"a", "b", "c", "d"}));
  // Made during the pass: updated from the next frame.
  a->then = [&] { go->AddComponent<Updater>("e"); };
  EXPECT_EQ(frame(), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(frame(), (Lines{"a", "b", "c", "d", "e"}));
  // A frame of its own inside a hook: what starts there waits for the outer pass's next frame.
  a->then = [&] {
    go->AddComponent<Updater>("f");
    world->Step();
  };
  EXPECT_EQ(frame(), (Lines{"a", "a", "b", "c", "d", "e", "f", "b", "c", "d", "e"}));
}

}  // namespace

