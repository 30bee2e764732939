/*
 * Covers the list of scheduled notifications, the channels they need and the intent the game was
 * opened with. Everything is static state in LocalNotifications, which the fixture resets and then
 * gives a single channel, because a notification for an unregistered channel is refused. Tests
 * schedule reminders at offsets from a fixed moment and compare the list; nothing here waits for
 * one to fire.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "sdk/LocalNotifications.h"

namespace {

using namespace std::chrono_literals;
using sdk::LocalNotifications;

class LocalNotificationsTest : public SdkTest {
 protected:
  // The base goes first: its reset runs before the channel is registered, so the channel is still
  // there when the test begins.
  void SetUp() override {
    SdkTest::SetUp();
    LocalNotifications::RegisterChannel({"reminders", "Reminders", "Come back", sdk::NotificationImportance::Default});
  }
  // Leaves the id as it is by default, which makes Schedule choose a fresh one. Tests that want a
  // certain id set it on the result.
  static sdk::Notification Reminder(std::string title, engine::Time::Clock::duration after) {
    sdk::Notification n;
    n.channel = "reminders";
    n.title = std::move(title);
    n.text = "Come back soon";
    n.fireTime = kNow + after;
    return n;
  }
  static std::vector<int> ScheduledIds() {
    std::vector<int> ids;
    for (const auto& n : LocalNotifications::Scheduled()) ids.push_back(n.id);
    return ids;
  }
  // A fixed moment instead of the real clock, so that fire times can be compared exactly.
  static inline const engine::Time::Clock::time_point kNow{std::chrono::seconds(1'700'000'000)};
};

TEST_F(LocalNotificationsTest, ScheduleListsWhatWasAskedWithFreshIds) {
  auto a = LocalNotifications::Schedule(Reminder("one", 24h));
  auto b = LocalNotifications::Schedule(Reminder("two", 72h));
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  auto list = LocalNotifications::Scheduled();
  // An ASSERT, since the lines below index into the list.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, *a);
  EXPECT_EQ(list[0].title, "one");
  EXPECT_EQ(list[0].channel, "reminders");
  EXPECT_EQ(list[1].fireTime, kNow + 72h);
}

TEST_F(LocalNotificationsTest, CancelOneThenAll) {
  auto a = LocalNotifications::Schedule(Reminder("one", 24h));
  auto b = LocalNotifications::Schedule(Reminder("two", 48h));
  auto c = LocalNotifications::Schedule(Reminder("three", 72h));
  EXPECT_TRUE(LocalNotifications::Cancel(*b));
  // Only a notification still in the list can be cancelled, so the same id fails the second time.
  EXPECT_FALSE(LocalNotifications::Cancel(*b));
  EXPECT_EQ(ScheduledIds(), (std::vector<int>{*a, *c}));
  LocalNotifications::CancelAll();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  // Ids are not reused after a cancel.
  EXPECT_GT(*LocalNotifications::Schedule(Reminder("four", 24h)), *c);
}

TEST_F(LocalNotificationsTest, AGivenIdReplacesTheNotificationWithIt) {
  auto n = Reminder("old", 24h);
  n.id = 7;
  EXPECT_EQ(LocalNotifications::Schedule(n), 7);
  n.title = "new";
  EXPECT_EQ(LocalNotifications::Schedule(n), 7);
  auto list = LocalNotifications::Scheduled();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].title, "new");
  // A given id also moves the counter on: after 7 the next fresh id is 8, so an id chosen by the
  // caller is not handed out again.
  EXPECT_EQ(LocalNotifications::Schedule(Reminder("next", 1h)), 8);
}

TEST_F(LocalNotificationsTest, UnknownChannelIsRefusedAndLogged) {
  auto n = Reminder("lost", 24h);
  n.channel = "promo";
  EXPECT_FALSE(LocalNotifications::Schedule(n));
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_TRUE(engine::Log::Contains("log", "\"promo\""));
}

TEST_F(LocalNotificationsTest, ChannelRegisteredTwiceIsUpdatedNotDoubled) {
  // Same id as the channel from SetUp with other values, so the list must stay at one entry and
  // carry the new name and importance.
  LocalNotifications::RegisterChannel({"reminders", "Daily", "", sdk::NotificationImportance::High});
  auto channels = LocalNotifications::Channels();
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].name, "Daily");
  EXPECT_EQ(channels[0].importance, sdk::NotificationImportance::High);
}

TEST_F(LocalNotificationsTest, OpeningIntentIsSetReadAndCleared) {
  EXPECT_FALSE(LocalNotifications::OpeningIntent());
  LocalNotifications::SetOpeningIntent("open-from-reminder");
  EXPECT_EQ(LocalNotifications::OpeningIntent(), "open-from-reminder");
  EXPECT_EQ(LocalNotifications::OpeningIntent(), "open-from-reminder") << "reading does not clear";
  LocalNotifications::ClearOpeningIntent();
  EXPECT_FALSE(LocalNotifications::OpeningIntent());
  LocalNotifications::SetOpeningIntent("");
  // An empty intent is still a value, unlike the absent one checked just before. Callers have to
  // test for presence, not for empty text.
  EXPECT_EQ(LocalNotifications::OpeningIntent(), "") << "opened from a notification without data";
}

}  // namespace
