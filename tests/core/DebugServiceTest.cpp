/*
 * Checks which texts core::DebugService hands to its raw event, its debug-only event and the
 * engine log. The build flags live in shared settings, so the test sets them before it creates a
 * service, and the fixture clears them afterwards. Handlers collect the lines in vectors, which
 * are then compared in call order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DebugService.h"
#include "core/DebugServiceTagConsts.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "support/WorldFixture.h"

namespace {

class DebugServiceTest : public testing_support::WorldFixture {
 protected:
  // Both flags go back to false so that a following test does not inherit the editor build left by
  // the last loop pass.
  void TearDown() override {
    engine::Settings::Get().isDebugBuild = false;
    engine::Settings::Get().isEditor = false;
    WorldFixture::TearDown();
  }
};

struct Build {
  const char* name;
  bool debug;
  bool editor;
};

TEST_F(DebugServiceTest, TextsReachingEachOutputPerBuild) {
  const engine::Color magenta{1, 0, 1, 1};
  for (Build build : {Build{"release", false, false}, Build{"debug", true, false}, Build{"editor", true, true}}) {
    SCOPED_TRACE(build.name);
    engine::Settings::Get().isDebugBuild = build.debug;
    engine::Settings::Get().isEditor = build.editor;
    engine::Log::Clear();

    core::DebugService service;
    std::vector<std::string> raw, debugOnly;
    auto c1 = service.OnRawLog().Subscribe([&](const std::string& s) { raw.push_back(s); });
    auto c2 = service.OnLog().Subscribe([&](const std::string& s) { debugOnly.push_back(s); });

    service.Log("plain");
    service.Log("tinted", magenta);
    service.Log(core::DebugServiceTagConsts::ADS, "loaded");
    service.Log("game", "tagged tinted", magenta);

    // Only the editor build adds colour markup: {1, 0, 1, 1} becomes #FF00FF around the whole
    // line, tag included. A tag is upper-cased, so "game" gives "GAME: ".
    const std::vector<std::string> expected =
        build.editor ? std::vector<std::string>{"plain", "<color=#FF00FF>tinted</color>", "DEBUG_ADS: loaded",
                                                "<color=#FF00FF>GAME: tagged tinted</color>"}
                     : std::vector<std::string>{"plain", "tinted", "DEBUG_ADS: loaded", "GAME: tagged tinted"};
    EXPECT_EQ(raw, expected) << "every build raises the raw log";
    EXPECT_EQ(debugOnly, build.debug ? expected : std::vector<std::string>{});

    std::vector<std::string> engineLines;
    for (const auto& line : engine::Log::Lines("log")) engineLines.push_back(line.text);
    EXPECT_EQ(engineLines, build.debug ? expected : std::vector<std::string>{});
  }
}

TEST_F(DebugServiceTest, EmptyMessagePassesUnchangedAndDroppedHandlersHearNothing) {
  core::DebugService service;
  std::vector<std::string> raw;
  {
    // The connection ends with the inner scope, which unsubscribes the handler before "after" is
    // logged. The empty text must still arrive as one entry.
    auto c = service.OnRawLog().Subscribe([&](const std::string& s) { raw.push_back(s); });
    service.Log("");
  }
  service.Log("after");
  EXPECT_EQ(raw, (std::vector<std::string>{""}));
}

}  // namespace
