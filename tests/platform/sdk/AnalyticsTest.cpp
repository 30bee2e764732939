/*
 * Checks what the analytics service records and how its dependency check answers. Tests script the
 * outcome, call the static Analytics functions and read back events, properties and calls. The
 * check answers through a callback, so a test waits with WaitIdle or delivers it with ReleaseHeld.
 */
#include <atomic>
#include <cstdint>
#include <thread>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/Analytics.h"

namespace {

using sdk::Analytics;
using sdk::AnalyticsStatus;
using AnalyticsTest = SdkTest;

TEST_F(AnalyticsTest, CheckGivesTheScriptedStatusOffTheCallersThread) {
  for (auto status : {AnalyticsStatus::Available, AnalyticsStatus::Missing, AnalyticsStatus::UpdateRequired,
                      AnalyticsStatus::Disabled, AnalyticsStatus::Failed}) {
    SCOPED_TRACE(std::string(sdk::ToString(status)));
    Analytics::SetCheckOutcome(status);
    // The callback writes these locals from another thread, so WaitIdle must come before they are
    // read or go out of scope.
    std::atomic<int> got{-1};
    std::thread::id seen;
    Analytics::CheckDependencies([&](AnalyticsStatus s) {
      got = static_cast<int>(s);
      seen = std::this_thread::get_id();
    });
    Analytics::WaitIdle();
    EXPECT_EQ(got, static_cast<int>(status));
    EXPECT_NE(seen, std::this_thread::get_id());
  }
}

TEST_F(AnalyticsTest, EventsAreRecordedWithTypedParamsAndTraced) {
  Analytics::LogEvent("app_start");
  // Each value is given in its exact type, because std::get throws when the variant holds another.
  // In the trace, strings are quoted and numbers are bare.
  Analytics::LogEvent("level_done", {{"mode", std::string("hard")}, {"count", std::int64_t{3}}, {"time", 1.5}});

  auto events = Analytics::Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "app_start");
  EXPECT_TRUE(events[0].params.empty());
  ASSERT_EQ(events[1].params.size(), 3u);
  EXPECT_EQ(std::get<std::string>(events[1].params[0].value), "hard");
  EXPECT_EQ(std::get<std::int64_t>(events[1].params[1].value), 3);
  EXPECT_EQ(std::get<double>(events[1].params[2].value), 1.5);

  auto trace = engine::Log::Lines("analytics");
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].text, "app_start");
  EXPECT_EQ(trace[1].text, "level_done mode=\"hard\" count=3 time=1.5");
}

TEST_F(AnalyticsTest, EventsBeforeOrWithoutAPassedCheckAreStillRecorded) {
  Analytics::SetCheckOutcome(AnalyticsStatus::Failed);
  Analytics::SetCallbackMode(sdk::CallbackMode::Held);
  Analytics::CheckDependencies([](AnalyticsStatus) {});
  // Logged while the failed check's callback is still held. The check is listed at the time of the
  // call, so it comes first and the release adds no entry.
  Analytics::LogEvent("early");
  Analytics::ReleaseHeld();
  Analytics::LogEvent("late");
  EXPECT_EQ(Analytics::Calls(), (std::vector<std::string>{
                                    "check unavailable (failed)",
                                    "event early",
                                    "event late",
                                }));
}

TEST_F(AnalyticsTest, UserPropertiesKeepEverySetAndTheLatestValue) {
  Analytics::SetUserProperty("language", "en");
  Analytics::SetUserProperty("level", "2");
  Analytics::SetUserProperty("language", "pt-br");
  // Three sets on two names: both language entries are kept, while the lookup gives the later one,
  // pt-br.
  EXPECT_EQ(Analytics::UserProperties().size(), 3u);
  EXPECT_EQ(Analytics::UserPropertyValue("language"), "pt-br");
  EXPECT_EQ(Analytics::UserPropertyValue("level"), "2");
  EXPECT_FALSE(Analytics::UserPropertyValue("Missing"));
}

}  // namespace
