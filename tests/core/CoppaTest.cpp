/*
 * Checks the user's age as COPPA stores it and the event it raises on every SetAge. The age lives
 * in PlayerPrefs under USER_AGE, so a restart keeps it and deleting the key forgets it.
 */
#include <gtest/gtest.h>

#include "core/COPPA.h"
#include "engine/Event.h"
#include "engine/Prefs.h"
#include "support/WorldFixture.h"

namespace {

class CoppaTest : public testing_support::WorldFixture {};

TEST_F(CoppaTest, FreshInstallHasNoAgeAndCountsAsUnderAge) {
  core::COPPA coppa;
  EXPECT_FALSE(coppa.AgeExists());
  EXPECT_EQ(coppa.UserAge(), 0);
  EXPECT_TRUE(coppa.IsUnderAge());
}

TEST_F(CoppaTest, StoringAnyAgeMakesItKnownAndSurvivesARestart) {
  {
    core::COPPA coppa;
    coppa.SetAge(0);
    EXPECT_TRUE(coppa.AgeExists()) << "the key, not the value, means an age is known";
    EXPECT_EQ(coppa.UserAge(), 0);
  }
  Step();
  Restart();
  // A fresh object after the restart, so the age can come from storage alone.
  core::COPPA coppa;
  EXPECT_TRUE(coppa.AgeExists());
  // The fallback of -1 tells a stored 0 from a missing key, which UserAge reports as 0 too.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("USER_AGE", -1), 0);

  engine::PlayerPrefs::DeleteKey("USER_AGE");
  EXPECT_FALSE(coppa.AgeExists()) << "a reset of the key forgets the age";
}

TEST_F(CoppaTest, UnderAgeIsTwelveAndBelow) {
  core::COPPA coppa;
  coppa.SetAge(12);
  EXPECT_TRUE(coppa.IsUnderAge());
  coppa.SetAge(13);
  EXPECT_FALSE(coppa.IsUnderAge());
  EXPECT_EQ(coppa.UserAge(), 13);
}

TEST_F(CoppaTest, EverySetAgeRaisesTheUpdateAfterStoring) {
  core::COPPA coppa;
  int calls = 0;
  int seen = -1;
  auto sub = coppa.OnAgeUpdate().Subscribe([&] {
    ++calls;
    seen = coppa.UserAge();
  });
  coppa.SetAge(7);
  coppa.SetAge(7);
  EXPECT_EQ(calls, 2) << "raised also when the value is unchanged";
  EXPECT_EQ(seen, 7);
}

TEST_F(CoppaTest, HandlerThatUnsubscribesItselfIsNotCalledAgain) {
  core::COPPA coppa;
  int calls = 0;
  // Declared before Subscribe so the handler can capture it by reference; it is filled by the time
  // SetAge calls the handler.
  engine::Connection sub;
  sub = coppa.OnAgeUpdate().Subscribe([&] {
    ++calls;
    sub.Disconnect();
  });
  coppa.SetAge(10);
  coppa.SetAge(11);
  EXPECT_EQ(calls, 1);
}

}  // namespace
