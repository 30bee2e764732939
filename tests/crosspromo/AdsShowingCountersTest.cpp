/*
 * Checks the stored show and click counters that decide whether a cross-promotion ad may appear. A
 * test builds a counters object from an app, a language, a module name and a settings row, calls
 * Show and Click while moving the engine's UTC clock, and reads the verdict from IsAvailable. The
 * record lives in PlayerPrefs under a key made of module, ad type and language, so the JSON text
 * is compared too.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Prefs.h"
#include "engine/Time.h"
#include "plexa/FeaturedData.h"
#include "plexa/IconData.h"
#include "crosspromo/AdsShowingCounters.h"
#include "support/WorldFixture.h"

namespace {

using namespace std::chrono;
using plexa::AdsShowingCounters;

class AdsShowingCountersTest : public testing_support::WorldFixture {
 protected:
  plexa::AdTypeSettingsData Banner(int cooldown, int limit, int clicks) {
    plexa::AdTypeSettingsData row;
    row.AdType = plexa::AdType::Banner;
    row.CooldownTimer = cooldown;
    row.LimitShow = limit;
    row.ClickDisable = clicks;
    return row;
  }
  // Moves the clock on from its present value, so calls add up: 59 and then 1 make 60 minutes.
  void Later(minutes m) { engine::Time::SetUtcNow(engine::Time::UtcNow() + m); }
};

TEST_F(AdsShowingCountersTest, CooldownShowLimitAndClickLimitOnTheWallClock) {
  const auto row = Banner(60, 3, 1);
  AdsShowingCounters c("com.app", "en", "FEATURED", row);
  EXPECT_EQ(c.Key(), "CROSSPROMO_FEATURED_BANNER_en_COUNTERS");
  EXPECT_TRUE(c.IsAvailable()) << "a fresh record passes the cooldown";
  c.Show();
  EXPECT_FALSE(c.IsAvailable());
  // The cooldown counts in minutes and its end is included: 59 minutes after the show the slot is
  // closed, at 60 it is open.
  Later(minutes(59));
  EXPECT_FALSE(c.IsAvailable());
  Later(minutes(1));
  EXPECT_TRUE(c.IsAvailable());
  c.Show();
  Later(minutes(60));
  c.Show();
  // Ten times the cooldown has passed, so the limit of three shows is what closes the slot here.
  Later(minutes(600));
  EXPECT_FALSE(c.IsAvailable()) << "three shows: unavailable for good";

  // Another language means another key, so the three shows counted under "en" do not weigh on this
  // record.
  AdsShowingCounters clicked("com.app", "de", "FEATURED", row);
  clicked.Click();
  EXPECT_FALSE(clicked.IsAvailable()) << "one click: unavailable for good";
  // A limit of 0 keeps the slot closed.
  EXPECT_FALSE(AdsShowingCounters("com.app", "fr", "FEATURED", Banner(0, 0, 1)).IsAvailable());
  // The clock set back before the last show keeps it closed.
  AdsShowingCounters back("com.app", "it", "FEATURED", Banner(1, 5, 5));
  back.Show();
  Later(minutes(-30));
  EXPECT_FALSE(back.IsAvailable());
}

TEST_F(AdsShowingCountersTest, StoredTextIsTheRecordAsCompactJson) {
  const auto row = Banner(60, 3, 1);
  const std::string key = "CROSSPROMO_FEATURED_BANNER_en_COUNTERS";
  {
    // Building the object already writes the fresh record, before the first show.
    AdsShowingCounters c("com.app", "en", "FEATURED", row);
    EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""),
              R"({"BundleId":"com.app","ClickCounter":0,"ShowCounter":0,"LastShowTime":"0001-01-01T00:00:00"})");
    // 07:30:00.5 UTC at an offset of 120 minutes is stored as 09:30:00.5+02:00, local time with
    // its offset.
    engine::Time::SetLocalOffset(minutes(120));
    engine::Time::SetUtcNow(sys_days(2024y / May / 1) + hours(7) + minutes(30) + milliseconds(500));
    c.Show();
    c.Click();
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""),
            R"({"BundleId":"com.app","ClickCounter":1,"ShowCounter":1,"LastShowTime":"2024-05-01T09:30:00.5+02:00"})");
  // Reloaded for the same app, the counts and the instant hold, whatever the zone is now.
  engine::Time::SetLocalOffset(minutes(-300));
  Later(minutes(59));
  // The click limit is raised to 5 because the stored record already holds one click, which would
  // close the slot at a limit of 1 and hide the cooldown being tested.
  AdsShowingCounters again("com.app", "en", "FEATURED", Banner(60, 3, 5));
  EXPECT_EQ(again.Values().ShowCounter, 1);
  EXPECT_FALSE(again.IsAvailable());
  Later(minutes(1));
  EXPECT_TRUE(again.IsAvailable());
  // Another app in the slot starts again from zero, stored at once.
  AdsShowingCounters other("com.other", "en", "FEATURED", row);
  EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""),
            R"({"BundleId":"com.other","ClickCounter":0,"ShowCounter":0,"LastShowTime":"0001-01-01T00:00:00"})");
}

TEST_F(AdsShowingCountersTest, UnparsableTextStartsAFreshRecord) {
  plexa::IconTypeSettingsData row;
  row.IconType = plexa::CrosspromoIconType::Small;
  // With both limits at 1, a single count kept from the bad text would close the slot.
  row.LimitShow = row.ClickDisable = 1;
  const std::string key = "CROSSPROMO_ICON_SMALL_pt-br_COUNTERS";
  for (const char* bad : {"not json", "null", R"({"BundleId":"com.app","ShowCounter":"3"})",
                          R"({"BundleId":"com.app","LastShowTime":"yesterday"})", R"({"BundleId":"com.app","ShowCounter":99999999999})"}) {
    // The bad text must be in place before the object is built, as the constructor reads it and
    // replaces it with a fresh record.
    engine::PlayerPrefs::SetString(key, bad);
    AdsShowingCounters c("com.app", "pt-br", "ICON", row);
    EXPECT_TRUE(c.IsAvailable()) << bad;
    EXPECT_EQ(engine::PlayerPrefs::GetString(key, ""),
              R"({"BundleId":"com.app","ClickCounter":0,"ShowCounter":0,"LastShowTime":"0001-01-01T00:00:00"})")
        << bad;
  }
}

}  // namespace
