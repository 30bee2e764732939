/*
 * Checks two base classes that allow one instance at a time but differ in how long it lives. A
 * SceneController is placed by a scene and gives way to the next scene's own; a
 * SingletonSceneBehaviour creates its object on first access and keeps it across scene loads. Both
 * drop extra copies by removing the copy's object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneController.h"
#include "core/SingletonSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

// The hooks write here and not into the controller, because a removed copy is gone by the time the
// test reads what it reported.
std::vector<std::string> g_calls;

class RunController : public core::SceneController<RunController> {
 public:
  std::string label;
  explicit RunController(std::string l = {}) : label(std::move(l)) {}

 protected:
  void OnAwake() override { g_calls.push_back("awake " + label); }
  void OnReleaseResource() override { g_calls.push_back("release " + label); }
};

class AppSingleton : public core::SingletonSceneBehaviour<AppSingleton> {};

class BaseBehavioursTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    g_calls.clear();
  }
};

TEST_F(BaseBehavioursTest, SecondControllerInASceneRemovesItselfAndTheNextSceneRegistersItsOwn) {
  world->RegisterScene("Factory", [](engine::SceneBuilder&) {
    engine::GameObject::Create("first")->AddComponent<RunController>("first");
    engine::GameObject::Create("second")->AddComponent<RunController>("second");
  });
  world->RegisterScene("City", [](engine::SceneBuilder&) {
    engine::GameObject::Create("third")->AddComponent<RunController>("third");
  });

  world->LoadScene("Factory");
  Step();
  ASSERT_NE(RunController::Instance(), nullptr);
  EXPECT_EQ(RunController::Instance()->label, "first");
  EXPECT_EQ(engine::GameObject::Find("second"), nullptr) << "the later copy's object is removed";
  EXPECT_NE(engine::GameObject::Find("first"), nullptr);
  // There is no "awake second": the later copy is turned away before OnAwake, yet its release hook
  // still runs when it is removed. The first controller has released nothing at this point.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"awake first", "release second"}));

  world->LoadScene("City");
  Step();
  ASSERT_NE(RunController::Instance(), nullptr) << "a destroyed controller counts as none";
  EXPECT_EQ(RunController::Instance()->label, "third");
  // Only the last entry is compared, which leaves open when the destroyed "first" reported its
  // release.
  EXPECT_EQ(g_calls.back(), "awake third");
}

TEST_F(BaseBehavioursTest, SingletonIsMadeOnceKeptAcrossLoadsAndNotRemadeAfterDestruction) {
  world->RegisterScene("A", [](engine::SceneBuilder&) {});
  world->RegisterScene("B", [](engine::SceneBuilder&) {});
  world->LoadScene("A");
  Step();

  AppSingleton* first = AppSingleton::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AppSingleton::Instance(), first);
  EXPECT_EQ(first->gameObject().name, "~AppSingleton");
  int named = 0;
  // Adds 1 for each object with the name, so a second one made by the repeated Instance calls
  // would show.
  for (auto* go : world->AllObjects()) named += go->name == "~AppSingleton";
  EXPECT_EQ(named, 1);

  // A stray copy removes itself and the first stays the instance.
  engine::GameObject::Create("stray")->AddComponent<AppSingleton>();
  Step();
  EXPECT_EQ(engine::GameObject::Find("stray"), nullptr);
  EXPECT_EQ(AppSingleton::Instance(), first);

  world->LoadScene("B");
  Step();
  EXPECT_EQ(AppSingleton::Instance(), first) << "kept across scene loads";

  engine::Destroy(&first->gameObject());
  Step();
  // After destruction Instance answers null for the rest of the run, so callers that may run late
  // have to allow for it.
  EXPECT_EQ(AppSingleton::Instance(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("~AppSingleton"), nullptr) << "no new copy after destruction";
}

// The refusal to make a new copy must end with the run; if it carried over, Instance would stay
// null after Restart.
TEST_F(BaseBehavioursTest, SingletonStateEndsWithTheRun) {
  ASSERT_NE(AppSingleton::Instance(), nullptr);
  Restart();
  EXPECT_NE(AppSingleton::Instance(), nullptr) << "a new run makes its own singleton";
}

}  // namespace
