/*
 * Checks a timer that counts play time in total, for the last session and for the current one, and
 * announces when a session has ended. SetUp builds a container holding the timer and a listener
 * that records each announced length in minutes. Advance runs play time, whereas Background moves
 * only the wall clock, so time away can be told from time played. Stored values outlive a Restart,
 * after which Build must run again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/AppTimeCounterService.h"
#include "di/Container.h"
#include "engine/Prefs.h"
#include "support/WorldFixture.h"

namespace {

using core::AppTimeCounterService;

// A peer that listens from its own initialise step, before the timer's.
class InterruptListener : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;
  void Inject(di::Container& c) { timer_ = &c.Resolve<AppTimeCounterService>(); }
  void Initialize() override {
    // The callback captures this, so the listener has to outlive the subscription held in
    // connection_.
    connection_ = timer_->OnSessionInterrupt().Subscribe([this](float minutes) { interrupts.push_back(minutes); });
  }
  std::vector<float> interrupts;

 private:
  AppTimeCounterService* timer_ = nullptr;
  engine::Connection connection_;
};

class SessionTimerTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Build();
  }

  void Build() {
    world->BuildProjectContainer([](di::Container& c) {
      // Order -1 initialises the listener before the timer; otherwise the interrupt raised at
      // start for the previous run would find no subscriber.
      c.BindInterfacesAndSelfTo<InterruptListener>().AsSingle().WithExecutionOrder(-1);
      c.BindInterfacesAndSelfTo<AppTimeCounterService>().AsSingle();
    });
    // Fetched again on each Build, since pointers from before a Restart belong to the former
    // container.
    timer = &world->projectContainer().Resolve<AppTimeCounterService>();
    listener = &world->projectContainer().Resolve<InterruptListener>();
  }

  // The app sits in the background: no frames run while the wall clock moves on.
  void Background(std::chrono::seconds away) {
    // The order matters: the clock has to move between pausing and resuming, so that the timer
    // sees the gap as time away.
    world->SetPaused(true);
    engine::Time::SetUtcNow(engine::Time::UtcNow() + away);
    world->SetPaused(false);
  }

  AppTimeCounterService* timer = nullptr;
  InterruptListener* listener = nullptr;
};

constexpr float kTolerance = 0.05f;

TEST_F(SessionTimerTest, FreshInstallStartsAtZeroWithoutInterrupt) {
  EXPECT_EQ(timer->TotalSessionTimer(), 0.0f);
  EXPECT_EQ(timer->LastSessionTimer(), 0.0f);
  EXPECT_EQ(timer->CurrentSessionTimer(), 0.0f);
  Step(5);
  EXPECT_TRUE(listener->interrupts.empty());
}

TEST_F(SessionTimerTest, ShortBackgroundStayContinuesTheSession) {
  Advance(90);
  Background(std::chrono::seconds(30));
  // A background stay records the session so far, so the last-session value already reads 90
  // although the current session goes on.
  EXPECT_NEAR(timer->LastSessionTimer(), 90, kTolerance);
  EXPECT_NEAR(timer->CurrentSessionTimer(), 90, kTolerance);
  EXPECT_NEAR(engine::PlayerPrefs::GetFloat("Common.LastSessionTimer"), 90, kTolerance);
  Advance(10);
  EXPECT_NEAR(timer->CurrentSessionTimer(), 100, kTolerance);
  EXPECT_NEAR(timer->TotalSessionTimer(), 100, kTolerance) << "background time is not play time";
  EXPECT_TRUE(listener->interrupts.empty());
}

TEST_F(SessionTimerTest, MoreThanTwoMinutesAwayEndsTheSession) {
  struct Case {
    int awaySeconds;
    bool ends;
  };
  // 120 s is the last value that keeps the session and 121 s ends it: the limit itself is still
  // allowed.
  for (Case c : {Case{120, false}, Case{121, true}}) {
    SCOPED_TRACE(c.awaySeconds);
    timer->ResetSessionTimeService();
    listener->interrupts.clear();
    Advance(90);
    Background(std::chrono::seconds(c.awaySeconds));
    if (c.ends) {
      ASSERT_EQ(listener->interrupts.size(), 1u);
      // Lengths are sent in minutes, so 90 s of play gives 1.5; the time away is not counted.
      EXPECT_NEAR(listener->interrupts[0], 1.5f, 0.01f);
      EXPECT_EQ(timer->CurrentSessionTimer(), 0.0f);
    } else {
      EXPECT_TRUE(listener->interrupts.empty());
      EXPECT_NEAR(timer->CurrentSessionTimer(), 90, kTolerance);
    }
  }
}

TEST_F(SessionTimerTest, TotalsSurviveARestartAndTheLastSessionIsReportedAtStart) {
  Advance(150);
  EXPECT_NEAR(timer->TotalSessionTimerMin(), 2.5f, 0.01f);
  world->SetPaused(true);  // the app goes to the background and is killed there

  Restart();
  Build();
  ASSERT_EQ(listener->interrupts.size(), 1u);
  EXPECT_NEAR(listener->interrupts[0], 2.5f, 0.01f);
  EXPECT_EQ(timer->CurrentSessionTimer(), 0.0f);
  EXPECT_NEAR(timer->TotalSessionTimer(), 150, kTolerance);
  EXPECT_NEAR(timer->LastSessionTimerMin(), 2.5f, 0.01f);

  Advance(30);
  // The total goes on from the stored 150 s, while the current session counts just this run's 30
  // s.
  EXPECT_NEAR(timer->TotalSessionTimer(), 180, kTolerance);
  EXPECT_NEAR(timer->CurrentSessionTimer(), 30, kTolerance);
}

}  // namespace
