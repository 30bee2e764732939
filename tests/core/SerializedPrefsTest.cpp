/*
 * Checks typed wrappers that each tie a preferences key to a default: Value() reads the store or
 * falls back to the default, and Value(x) writes. The tests also read and write PlayerPrefs
 * directly, to see the stored form and to plant values a wrapper would not write. Dates depend on
 * the local offset in engine::Time too, so the date test sets it explicitly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/SerializedPrefsBool.h"
#include "core/SerializedPrefsFloat.h"
#include "core/SerializedPrefsInt.h"
#include "core/SerializedPrefsString.h"
#include "core/SerializedPrefsTime.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "support/WorldFixture.h"

namespace {

using namespace std::chrono;
using SerializedPrefsTest = testing_support::WorldFixture;

TEST_F(SerializedPrefsTest, BoolIsKeptAsZeroOrOneAndAnyNonZeroReadsTrue) {
  core::SerializedPrefsBool sfx("IS_SFX_ENABLED", true);
  EXPECT_TRUE(sfx.Value()) << "fresh install gives the default";
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("IS_SFX_ENABLED")) << "reading does not write";

  sfx.Value(false);
  EXPECT_FALSE(sfx.Value());
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_SFX_ENABLED", -1), 0);
  sfx.Value(true);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IS_SFX_ENABLED", -1), 1);

  engine::PlayerPrefs::SetInt("IS_SFX_ENABLED", 2);
  EXPECT_TRUE(sfx.Value());
  EXPECT_FALSE(core::SerializedPrefsBool("OTHER", false).Value());
}

TEST_F(SerializedPrefsTest, WrappersOnOneKeyAgreeAndSurviveARestart) {
  // The defaults differ on purpose: b gives its own 7 while nothing is stored, then the 3 written
  // through a, so a wrapper has to read the store on each call.
  core::SerializedPrefsInt a("COMPLETE_GAMES_COUNTER", 0), b("COMPLETE_GAMES_COUNTER", 7);
  EXPECT_EQ(b.Value(), 7);
  a.Value(3);
  EXPECT_EQ(b.Value(), 3);

  core::SerializedPrefsFloat f("F", 0.5f);
  core::SerializedPrefsString s("SAVED_LANGUAGE_CODE", "");
  EXPECT_FLOAT_EQ(f.Value(), 0.5f);
  EXPECT_EQ(s.Value(), "");
  f.Value(2.25f);
  s.Value("ar");

  Step();  // the store saves at the end of a frame
  Restart();
  EXPECT_EQ(core::SerializedPrefsInt("COMPLETE_GAMES_COUNTER", 0).Value(), 3);
  EXPECT_FLOAT_EQ(core::SerializedPrefsFloat("F", 0).Value(), 2.25f);
  EXPECT_EQ(core::SerializedPrefsString("SAVED_LANGUAGE_CODE", "en").Value(), "ar");
}

TEST_F(SerializedPrefsTest, DateIsStoredWithFixedDesignatorsAndReadsBackTheSameInstant) {
  engine::Time::SetLocalOffset(hours{3});
  // 13:05:09 local at UTC+3 on 1 March 2024.
  const auto instant = sys_days{year{2024} / March / 1} + hours{10} + minutes{5} + seconds{9};
  core::SerializedPrefsTime date("LastVisit", sys_days{year{2000} / January / 1});
  // The text holds local time plus the offset in force: 10:05:09 UTC plus 3 hours is 13:05:09,
  // written 01.05.09 PM.
  date.Value(instant);
  EXPECT_EQ(engine::PlayerPrefs::GetString("LastVisit"), "2024.03.01 01.05.09 PM +03:00");
  EXPECT_EQ(date.Value(), instant);

  // Read under another offset: still the same instant.
  engine::Time::SetLocalOffset(minutes{-330});
  // Parsing must use the stored +03:00; taking the present -05:30 instead would be 8.5 hours off.
  EXPECT_EQ(date.Value(), instant);

  // Midnight and noon on the 12-hour clock.
  engine::Time::SetLocalOffset(minutes{0});
  // Hour 0 is written as 12 AM and hour 12 as 12 PM; a plain hour % 12 would print 00 for both.
  EXPECT_EQ(core::SerializedPrefsTime::Format(sys_days{year{2024} / March / 1}, minutes{0}),
            "2024.03.01 12.00.00 AM +00:00");
  EXPECT_EQ(core::SerializedPrefsTime::Format(sys_days{year{2024} / March / 1} + hours{12}, minutes{0}),
            "2024.03.01 12.00.00 PM +00:00");
}

TEST_F(SerializedPrefsTest, MissingOrUnreadableDateGivesTheDefault) {
  const auto fallback = sys_days{year{2020} / May / 4} + hours{16};
  core::SerializedPrefsTime date("LastVisit", fallback);
  EXPECT_EQ(date.Value(), fallback);

  // In turn: no AM/PM mark, no date at all, a day February lacks, and an hour beyond the 12-hour
  // clock. Each must give the whole default, not a corrected date.
  for (const char* bad : {"2024.03.01 01.05.09  +03:00", "garbage", "2024.02.30 01.05.09 PM +03:00",
                          "2024.03.01 13.05.09 PM +03:00"}) {
    engine::PlayerPrefs::SetString("LastVisit", bad);
    EXPECT_EQ(date.Value(), fallback) << bad;
  }
  EXPECT_TRUE(engine::Log::Contains("log", "LastVisit"));
}

}  // namespace
