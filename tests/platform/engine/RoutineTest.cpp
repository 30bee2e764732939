/*
 * Drives engine routines, which are C++ coroutines started on a Behaviour, and its named delayed
 * calls by moving the world on frame by frame. Runner's routines write lines to a shared log,
 * which the tests compare after Step() or Advance(). StartRoutine runs a routine at once up to its
 * first wait; the world resumes it in later steps until it ends, is stopped, or its object is
 * deactivated or destroyed. The log is global, so SetUp clears it to keep one test's lines out of
 * the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

std::vector<std::string> g_routineLog;  // outlives the runner, which a test destroys

class Runner : public engine::Behaviour {
 public:
  std::vector<std::string>& log = g_routineLog;
  bool flag = false;

  engine::Routine Waits() {
    log.push_back("begin");
    co_await engine::WaitForSeconds(0.5);
    log.push_back("after 0.5s at " + std::to_string(static_cast<int>(engine::Time::time() * 100)));
    co_await engine::WaitUntil([this] { return flag; });
    log.push_back("flag");
    co_await Nested();
    log.push_back("after nested");
  }
  engine::Routine Nested() {
    log.push_back("nested begin");
    co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(0.1);
    log.push_back("nested end");
  }
  // The tag is taken by value so that the coroutine's frame owns a copy; a reference could dangle
  // after the first wait. The wait comes before the first line, so starting this routine logs
  // nothing.
  engine::Routine Forever(std::string tag) {
    for (;;) {
      co_await engine::NextFrame();
      log.push_back(tag);
    }
  }
  engine::Routine Immediate() {
    log.push_back("immediate");
    co_return;
  }
  engine::Routine StopsItself() {
    log.push_back("before stop");
    StopAllRoutines();
    log.push_back("runs to its next wait");
    co_await engine::NextFrame();
    log.push_back("never");
  }
  // Starts many routines inside its own resume, then goes on.
  engine::Routine Spawns(int n) {
    co_await engine::NextFrame();
    for (spawned = 0; spawned < n; ++spawned) StartRoutine(Forever("s"));
    log.push_back("spawned");
    co_await engine::NextFrame();
    log.push_back("spawner again");
  }
  int spawned = 0;
  engine::Routine Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    g_routineLog.clear();
    go = engine::GameObject::Create("runner");
    r = go->AddComponent<Runner>();
  }
  engine::GameObject* go = nullptr;
  Runner* r = nullptr;
};

TEST_F(RoutineTest, WaitsRunInOrderOnGameTime) {
  auto h = r->StartRoutine(r->Waits());
  EXPECT_EQ(r->log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  // 0.45 s is short of the 0.5 s wait; the next 0.1 s brings the total to 0.55 and passes it.
  Advance(0.45);
  EXPECT_EQ(r->log.size(), 1u);
  Advance(0.1);
  ASSERT_EQ(r->log.size(), 2u);
  Advance(1);
  EXPECT_EQ(r->log.size(), 2u);
  r->flag = true;
  Step();
  EXPECT_EQ(r->log.back(), "nested begin");
  // Long enough for the one frame and the 0.1 s of real time that Nested waits; Waits then goes on
  // to its last line.
  Advance(0.2);
  EXPECT_EQ(r->log.back(), "after nested");
  EXPECT_FALSE(h.running());
}

TEST_F(RoutineTest, ScaledWaitStopsWithTimeScaleZeroButRealtimeGoesOn) {
  engine::Time::SetTimeScale(0);
  r->StartRoutine(r->Waits());
  Advance(2);
  EXPECT_EQ(r->log.size(), 1u);
  engine::Time::SetTimeScale(1);
  // Game time stood still at scale 0, so the 0.5 s wait was unfinished after two seconds; 0.6 s at
  // normal scale completes it.
  Advance(0.6);
  EXPECT_EQ(r->log.size(), 2u);
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
  auto a = r->StartRoutine(r->Forever("a"));
  r->StartRoutine("named", r->Forever("b"));
  r->StartRoutine("named", r->Forever("c"));
  r->StartRoutine(r->Forever("d"));
  Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"a", "b", "c", "d"}));
  r->log.clear();
  r->StopRoutine(a);
  // "b" and "c" were both started under this name and both end, which leaves "d".
  r->StopRoutine(std::string("named"));
  Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"d"}));
  r->StopAllRoutines();
  r->log.clear();
  Step();
  EXPECT_TRUE(r->log.empty());
  EXPECT_EQ(world->runningRoutines(), 0u);
}

TEST_F(RoutineTest, DeactivationAndDestructionEndRoutinesSilently) {
  r->StartRoutine(r->Forever("x"));
  go->SetActive(false);
  Step();
  go->SetActive(true);
  Step();
  EXPECT_TRUE(r->log.empty()) << "deactivation stops routines for good";
  r->StartRoutine(r->Forever("y"));
  engine::Destroy(go);
  // Destruction takes effect after the routines of this step, so "y" runs once more. r is gone
  // afterwards, hence the log is read through the global.
  Step();
  EXPECT_EQ(g_routineLog, (std::vector<std::string>{"y"})) << "runs in the frame it was destroyed";
  EXPECT_EQ(world->runningRoutines(), 0u);
}

TEST_F(RoutineTest, EdgeCases) {
  auto h = r->StartRoutine(r->Immediate());
  EXPECT_FALSE(h.running());
  EXPECT_EQ(r->log, (std::vector<std::string>{"immediate"}));

  r->log.clear();
  r->StartRoutine(r->StopsItself());
  Step(2);
  EXPECT_EQ(r->log, (std::vector<std::string>{"before stop", "runs to its next wait"}));

  // The exception is thrown inside a later Step(); it is caught there and logged, so it does not
  // reach the test.
  r->StartRoutine(r->Throws());
  Step(2);
  EXPECT_TRUE(engine::Log::Contains("log", "boom"));

  go->SetActive(false);
  auto none = r->StartRoutine(r->Forever("z"));
  EXPECT_FALSE(none.running());
  EXPECT_TRUE(engine::Log::Contains("log", "inactive"));
}

TEST_F(RoutineTest, HandlesNameTheirOwnRoutineThroughStopsAndReuse) {
  auto a = r->StartRoutine(r->Forever("a"));
  auto b = r->StartRoutine(r->Forever("b"));
  r->StopRoutine(a);
  Step();  // a's record goes; its place is free for the next routine
  auto c = r->StartRoutine(r->Forever("c"));
  EXPECT_FALSE(a.running()) << "a stopped routine's handle stays ended when its place is reused";
  EXPECT_TRUE(b.running());
  EXPECT_TRUE(c.running());
  r->StopRoutine(a);  // stopping an ended handle leaves the new routine alone
  r->log.clear();
  Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"b", "c"}));

  // Routines started inside a resume run from the next pass, after the earlier ones.
  r->StopAllRoutines();
  r->log.clear();
  // The 200 starts happen while the spawner itself is being resumed, so adding routines must not
  // disturb the running one. The new ones stop at their first wait, leaving "spawned" alone in the
  // log; the next step logs 1 + 200 = 201 lines.
  auto spawner = r->StartRoutine(r->Spawns(200));
  Step();
  EXPECT_EQ(r->log, (std::vector<std::string>{"spawned"}));
  r->log.clear();
  Step();
  ASSERT_EQ(r->log.size(), 201u);
  EXPECT_EQ(r->log.front(), "spawner again");
  EXPECT_FALSE(spawner.running());
  EXPECT_EQ(world->runningRoutines(), 200u);

  world.reset();
  EXPECT_FALSE(b.running()) << "a handle outliving its world reads as ended";
}

TEST_F(RoutineTest, DelayedCallsByName) {
  std::vector<std::string> calls;
  r->Invoke("a", 0.5f, [&] { calls.push_back("a1"); });
  r->Invoke("a", 0.7f, [&] { calls.push_back("a2"); });
  r->Invoke("b", 0.5f, [&] { calls.push_back("b"); });
  EXPECT_TRUE(r->IsInvoking("a"));
  // At 0.6 s the two calls due at 0.5 have run, while "a2", due at 0.7, is still pending, so "a"
  // still counts as invoking.
  Advance(0.6);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b"}));
  EXPECT_TRUE(r->IsInvoking("a"));
  Advance(0.2);
  EXPECT_EQ(calls.back(), "a2");
  EXPECT_FALSE(r->IsInvoking());

  calls.clear();
  r->Invoke("c", 0.1f, [&] { calls.push_back("c1"); });
  r->Invoke("c", 0.2f, [&] { calls.push_back("c2"); });
  r->CancelInvoke("c");  // cancels every pending call of the name
  Advance(0.5);
  EXPECT_TRUE(calls.empty());

  int ticks = 0;
  r->InvokeRepeating("tick", 0.2f, 0.2f, [&] { ++ticks; });
  go->SetActive(false);  // delayed calls go on while inactive
  // Ticks fall due at 0.2, 0.4, 0.6, 0.8 and 1.0, which makes five; the extra 0.01 keeps rounding
  // from leaving the last one out.
  Advance(1.01);
  EXPECT_EQ(ticks, 5);
  r->CancelInvoke();
  Advance(1);
  EXPECT_EQ(ticks, 5);

  r->Invoke("late", 0.1f, [&] { ++ticks; });
  engine::Destroy(go);
  Advance(0.5);
  EXPECT_EQ(ticks, 5) << "calls end with their object";
}

}  // namespace
