/*
 * Checks that a RunLocal global holds a separate value for each engine World: a new world starts
 * from the initial value, changes stay with the world they were made in, and access without a
 * world throws std::logic_error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/RunLocal.h"
#include "engine/World.h"

namespace {

engine::RunLocal<int> g_cakes;
engine::RunLocal<std::string> g_greeting{std::string("welcome")};

std::vector<std::string> g_runLog;

/// Tells the log when the value goes.
struct Tracer {
  std::string tag;
  // Only a value that was given a tag logs, so an unused one adds no line.
  ~Tracer() {
    if (!tag.empty()) g_runLog.push_back(tag + " gone");
  }
};
engine::RunLocal<Tracer> g_tracer;

class CakeCounter : public engine::Behaviour {
 public:
  void OnDestroy() override { g_runLog.push_back("OnDestroy sees " + std::to_string(*g_cakes)); }
};

TEST(RunLocalTest, EachWorldStartsFromTheInitialValueAndKeepsItsOwnChanges) {
  {
    engine::World run;
    EXPECT_EQ(*g_cakes, 0);
    EXPECT_EQ(*g_greeting, "welcome");
    *g_cakes = 3;
    g_greeting->assign("welcome back");
    {
      engine::World inner;
      EXPECT_EQ(*g_cakes, 0) << "a world made meanwhile is a run of its own";
      *g_cakes = 9;
    }
    EXPECT_EQ(*g_cakes, 3);
    EXPECT_EQ(*g_greeting, "welcome back");
  }
  engine::World next;
  EXPECT_EQ(*g_cakes, 0) << "a fresh world is a fresh run";
  EXPECT_EQ(*g_greeting, "welcome");
}

TEST(RunLocalTest, ValuesOutliveTheObjectsOfTheirWorldAndGoWithIt) {
  g_runLog.clear();
  {
    engine::World run;
    *g_cakes = 5;
    g_tracer->tag = "tracer";
    engine::GameObject::Create("counter")->AddComponent<CakeCounter>();
    run.Step();
  }
  // The order matters: the world's objects are destroyed first and can still read 5, and only then
  // do the run's values go.
  EXPECT_EQ(g_runLog, (std::vector<std::string>{"OnDestroy sees 5", "tracer gone"}));
  EXPECT_THROW(*g_cakes, std::logic_error) << "no world, no run";
}

}  // namespace
