/*
 * Pins down when, and on which thread, callbacks arrive in each delivery mode, using the analytics
 * check and the store review flow. Inline answers within the call, Worker on another thread, Held
 * on ReleaseHeld, and while a World exists worker answers are tied to its frames. Callbacks
 * capture locals by reference, so a test waits, steps, releases or resets before those go away.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/World.h"
#include "sdk/Analytics.h"
#include "sdk/StoreReview.h"

using namespace std::chrono_literals;

namespace {

using CallbackModeTest = SdkTest;

TEST_F(CallbackModeTest, InlineAnswersOnTheCallersThreadBeforeReturning) {
  sdk::StoreReview::SetCallbackMode(sdk::CallbackMode::Inline);
  std::thread::id seen;
  bool ok = false;
  sdk::StoreReview::RequestFlow([&](const sdk::ReviewResult& r) {
    seen = std::this_thread::get_id();
    ok = r.ok;
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(seen, std::this_thread::get_id());
}

TEST_F(CallbackModeTest, WorkerIsTheDefaultAndAnswersOnAnotherThread) {
  std::thread::id seen;
  sdk::Analytics::CheckDependencies([&](sdk::AnalyticsStatus) { seen = std::this_thread::get_id(); });
  sdk::Analytics::WaitIdle();
  // A default id belongs to no thread, so this proves the callback ran; the next check alone would
  // pass on an untouched id.
  EXPECT_NE(seen, std::thread::id());
  EXPECT_NE(seen, std::this_thread::get_id());
}

TEST_F(CallbackModeTest, WorkerCallbacksMayCallBackIntoTheStandIn) {
  std::atomic<bool> launched{false};
  sdk::StoreReview::RequestFlow([&](const sdk::ReviewResult& r) {
    // Called on the worker's own thread, so the worker must not hold a lock that LaunchFlow needs.
    // The one WaitIdle below covers this second callback as well.
    sdk::StoreReview::LaunchFlow(r.flow, [&](const sdk::ReviewResult& l) { launched = l.ok; });
  });
  sdk::StoreReview::WaitIdle();
  EXPECT_TRUE(launched);
}

TEST_F(CallbackModeTest, HeldWaitsForReleaseAndKeepsLaterCallbacksForTheNextOne) {
  sdk::StoreReview::SetCallbackMode(sdk::CallbackMode::Held);
  int requested = 0, launched = 0;
  sdk::StoreReview::RequestFlow([&](const sdk::ReviewResult& r) {
    ++requested;
    sdk::StoreReview::LaunchFlow(r.flow, [&](const sdk::ReviewResult&) { ++launched; });
  });
  // Gives a callback that slipped past the hold time to show itself.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(requested, 0);

  // A release delivers only what was held when it began. The callback queued by LaunchFlow during
  // it waits for the second release, and the third finds nothing.
  EXPECT_EQ(sdk::StoreReview::ReleaseHeld(), 1u);
  EXPECT_EQ(requested, 1);
  EXPECT_EQ(launched, 0);
  EXPECT_EQ(sdk::StoreReview::ReleaseHeld(), 1u);
  EXPECT_EQ(launched, 1);
  EXPECT_EQ(sdk::StoreReview::ReleaseHeld(), 0u);
}

TEST_F(CallbackModeTest, WorkerDelayHoldsTheAnswerBack) {
  sdk::Analytics::SetCheckOutcome(sdk::AnalyticsStatus::Available, 80ms);
  std::atomic<bool> done{false};
  auto start = std::chrono::steady_clock::now();
  sdk::Analytics::CheckDependencies([&](sdk::AnalyticsStatus) { done = true; });
  EXPECT_FALSE(done);
  sdk::Analytics::WaitIdle();
  EXPECT_TRUE(done);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 80ms);
}

TEST_F(CallbackModeTest, WhileAWorldRunsWorkerAnswersLandAtAFrameFixedByGameTime) {
  engine::World world(engine::WorldOptions{1, 1.0 / 60.0});
  // 50 ms is three frames of 1/60 s: the answer is there after the third step, never earlier,
  // however fast or slow the worker is.
  sdk::Analytics::SetCheckOutcome(sdk::AnalyticsStatus::Available, 50ms);
  std::atomic<bool> done{false};
  std::thread::id seen;
  sdk::Analytics::CheckDependencies([&](sdk::AnalyticsStatus) {
    seen = std::this_thread::get_id();
    done = true;
  });
  // Longer than the 50 ms delay in real time, yet WaitIdle returns with the answer still due: only
  // frames count.
  std::this_thread::sleep_for(70ms);
  sdk::Analytics::WaitIdle();
  EXPECT_FALSE(done) << "no frame has started";
  for (int frame = 1; frame <= 2; ++frame) {
    world.Step();
    EXPECT_FALSE(done) << "frame " << frame;
  }
  // Two frames make 33.3 ms, three make 50. The flag is read with no wait after the step, so Step
  // itself sees the due answer through.
  world.Step();
  EXPECT_TRUE(done);
  EXPECT_NE(seen, std::this_thread::get_id()) << "still the stand-in's own thread";

  // No delay: the next frame, and what that callback delivers waits for the frame after.
  std::atomic<int> answers{0};
  sdk::StoreReview::RequestFlow([&](const sdk::ReviewResult& r) {
    ++answers;
    sdk::StoreReview::LaunchFlow(r.flow, [&](const sdk::ReviewResult&) { ++answers; });
  });
  EXPECT_EQ(answers, 0);
  world.Step();
  EXPECT_EQ(answers, 1);
  world.Step();
  EXPECT_EQ(answers, 2);
}

TEST_F(CallbackModeTest, ResetDropsPendingCallbacksAndJoinsTheWorker) {
  sdk::Analytics::SetCheckOutcome(sdk::AnalyticsStatus::Available, 10s);
  std::atomic<bool> ran{false};
  sdk::Analytics::CheckDependencies([&](sdk::AnalyticsStatus) { ran = true; });
  sdk::StoreReview::SetCallbackMode(sdk::CallbackMode::Held);
  sdk::StoreReview::RequestFlow([&](const sdk::ReviewResult&) { ran = true; });

  auto start = std::chrono::steady_clock::now();
  sdk::ResetAll();
  // Far below the 10 s delay, which shows that the reset abandons the pending answer instead of
  // waiting for it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  EXPECT_EQ(sdk::StoreReview::ReleaseHeld(), 0u);
  // The delayed and the held callback share this flag, so one check covers both.
  EXPECT_FALSE(ran);

  // A fresh worker starts on the next call.
  sdk::Analytics::CheckDependencies([&](sdk::AnalyticsStatus) { ran = true; });
  sdk::Analytics::WaitIdle();
  EXPECT_TRUE(ran);
}

}  // namespace
