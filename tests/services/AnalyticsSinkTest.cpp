/*
 * Checks what the analytics sink passes on to a fake SDK and what it writes to the debug log. A
 * test first sets how the SDK's start-up check will answer, then calls Build(), and only then
 * sends events, because the check is already under way when Build() returns. Events reach the sink
 * either through the sender's funnel group or by a direct LogEvent call, and they are dropped
 * until the check has passed. User properties take a separate path that does not wait for the
 * check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "services/AnalyticsFixture.h"
#include "services/BaseEventsSender.h"
#include "services/FunnelsEventsGroup.h"
#include "services/IAnalyticsService.h"

namespace {

using Strings = std::vector<std::string>;

class AnalyticsSinkTest : public testing_support::AnalyticsFixture {
 protected:
  // Resolves from the container on each call, so it can be used only after Build().
  services::IAnalyticsService& sink() { return world->projectContainer().Resolve<services::IAnalyticsService>(); }
  size_t PropertiesSent() { return sdk::Analytics::UserProperties().size(); }
};

TEST_F(AnalyticsSinkTest, EventsBeforeTheStartUpCheckAreDroppedAndPropertiesAlwaysForwarded) {
  // Held keeps back the check's answer until ReleaseHeld() below. That opens a window in which the
  // sink exists but is still closed.
  sdk::Analytics::SetCallbackMode(sdk::CallbackMode::Held);
  Build();
  EXPECT_FALSE(sink().IsInitialized());
  EXPECT_EQ(PropertiesSent(), 6u) << "every start value but the monetisation type's";

  sender->FunnelsEventsGroup().StartScreen("MainMenu");
  EXPECT_TRUE(sdk::Analytics::Events().empty());
  EXPECT_TRUE(debug.Lines("ANALYTICS: MIRABOLT").empty()) << "a dropped event writes no line";

  // Sent while the sink is still closed. The value arrives at once, which shows that properties do
  // not depend on IsInitialized().
  world->projectContainer().Resolve<core::IAnalyticsUserProperties>().SetPropertyValue(
      core::AnalyticsUserPropertyId::CycleNumber, "4");
  EXPECT_EQ(sdk::Analytics::UserPropertyValue("CycleNumber"), "4");

  sdk::Analytics::ReleaseHeld();
  EXPECT_TRUE(sink().IsInitialized());
  sender->FunnelsEventsGroup().StartScreen("MainMenu");
  // StartScreen was called twice with the same name, before and after the release. One entry
  // therefore proves that the early call was lost, not delayed.
  EXPECT_EQ(GameEvents(), Strings{"Funnels=MainMenu_start"}) << "no queue of early events";
}

TEST_F(AnalyticsSinkTest, TheCheckPassingOnTheSdkThreadOpensTheSink) {
  sdk::Analytics::SetCallbackMode(sdk::CallbackMode::Worker);
  // The delayed answer comes from another thread, so the test has to poll for it frame by frame
  // instead of checking right after Build().
  sdk::Analytics::SetCheckOutcome(sdk::AnalyticsStatus::Available, std::chrono::milliseconds(20));
  Build();
  // The main thread reads the flag each frame while the SDK's thread sets it.
  ASSERT_TRUE(world->AdvanceUntil([&] { return sink().IsInitialized(); }, 600)) << "check never passed";
  sender->FunnelsEventsGroup().StartScreen("Factory");
  EXPECT_EQ(GameEvents(), Strings{"Funnels=Factory_start"});
}

TEST_F(AnalyticsSinkTest, AFailedCheckLeavesEventsOffForTheRunWithOneErrorLine) {
  sdk::Analytics::SetCheckOutcome(sdk::AnalyticsStatus::UpdateRequired);
  Build();
  EXPECT_FALSE(sink().IsInitialized());
  sender->FunnelsEventsGroup().StartScreen("MainMenu");
  // Ten more frames give a late event or a repeated error line time to show up.
  Step(10);
  EXPECT_TRUE(sdk::Analytics::Events().empty());
  EXPECT_EQ(PropertiesSent(), 6u);
  size_t errors = 0;
  for (const auto& line : engine::Log::Lines("log"))
    if (line.level == engine::LogLevel::Error) {
      // Counts error lines from any source in this log, so an unrelated error also fails the test.
      ++errors;
      EXPECT_NE(line.text.find("unavailable (update required)"), std::string::npos) << line.text;
    }
  EXPECT_EQ(errors, 1u);
}

TEST_F(AnalyticsSinkTest, OnlyTextsWholeNumbersAndRealsAreSentWhileTheLineShowsEveryEntry) {
  Build();
  // One entry for each kind of value. The plain int 5 and the float 1.5f are not widened to the
  // 64-bit and double kinds that are sent; they are left out like the bool and the empty value, so
  // three of seven remain, in their given order.
  sink().LogEvent("level_done", services::AnalyticsParameters{
                                    {"a", 5},
                                    {"b", std::string("x")},
                                    {"c", std::int64_t{7}},
                                    {"d", 2.5},
                                    {"e", 1.5f},
                                    {"f", true},
                                    {"g", std::monostate{}},
                                });
  auto events = sdk::Analytics::Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "level_done");
  ASSERT_EQ(events[0].params.size(), 3u);
  EXPECT_EQ(events[0].params[0].name, "b");
  EXPECT_EQ(std::get<std::string>(events[0].params[0].value), "x");
  EXPECT_EQ(events[0].params[1].name, "c");
  EXPECT_EQ(std::get<std::int64_t>(events[0].params[1].value), 7);
  EXPECT_EQ(events[0].params[2].name, "d");
  EXPECT_EQ(std::get<double>(events[0].params[2].value), 2.5);
  // The line is built from the unfiltered list: true is written as True, and the empty value
  // leaves nothing after its equals sign.
  EXPECT_TRUE(debug.Has("ANALYTICS: level_done_(a=5)_(b=x)_(c=7)_(d=2.5)_(e=1.5)_(f=True)_(g=)"));
}

TEST_F(AnalyticsSinkTest, BareAndListEvents) {
  Build();
  sink().LogEvent("app_open", services::AnalyticsParameters{});
  sink().LogEvent("plain");
  // Three calls but two events below: this overload takes a list of texts and sends nothing.
  sink().LogEvent("listed", std::vector<std::string>{"x", "y"});
  auto events = sdk::Analytics::Events();
  ASSERT_EQ(events.size(), 2u) << "lists of texts are never sent";
  EXPECT_EQ(events[0].name, "app_open");
  EXPECT_TRUE(events[0].params.empty());
  EXPECT_EQ(events[1].name, "plain");
  EXPECT_TRUE(debug.Has("ANALYTICS: app_open"));
  EXPECT_TRUE(debug.Has("ANALYTICS: plain"));
}

TEST_F(AnalyticsSinkTest, NamesItselfAfterTheSdk) {
  Build();
  EXPECT_EQ(sink().Name(), std::string(sdk::Analytics::kProductName));
  EXPECT_EQ(sink().Version(), "");
}

}  // namespace
