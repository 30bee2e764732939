/*
 * Stores an instant as local date text with its UTC offset and turns it back into an instant.
 * SetValue formats with the device's current offset; GetValue parses with the offset found in the
 * text, so a later change of time zone does not move the stored instant. Format and Parse must
 * stay in step, since Parse works by fixed character positions.
 */
#include "core/SerializedPrefsTime.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/LogExcerpt.h"
#include "engine/Prefs.h"

namespace core {

using namespace std::chrono;

SerializedPrefsTime::SerializedPrefsTime(std::string prefsName, TimePoint defaultValue)
    : SerializedPrefsValue(std::move(prefsName), defaultValue) {}

std::string SerializedPrefsTime::Format(TimePoint value, minutes offset) {
  // Floor, not truncation, so that instants before the epoch also go to the earlier second and
  // day.
  const auto local = floor<seconds>(value) + offset;
  const auto day = floor<days>(local);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{local - day};
  const int hour24 = static_cast<int>(hms.hours().count());
  // Hour 0 is written as 12 AM, 12 as 12 PM and 13 as 01 PM.
  const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  const long off = offset.count();
  // The sign is printed separately: -30 minutes divided by 60 is 0, which would lose the minus of
  // "-00:30".
  const long absOff = off < 0 ? -off : off;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d.%02u.%02u %02d.%02d.%02d %s %c%02ld:%02ld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hour12,
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()),
                hour24 < 12 ? "AM" : "PM", off < 0 ? '-' : '+', absOff / 60, absOff % 60);
  return buf;
}

std::optional<SerializedPrefsTime::TimePoint> SerializedPrefsTime::Parse(const std::string& text) {
  // Exactly: 4-digit year, 2-digit fields, "AM"/"PM", sign and hh:mm offset.
  if (text.size() != 29) return std::nullopt;
  // Reads without a bounds check, relying on the length test above.
  auto digits = [&](size_t at, size_t n, int& out) {
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  auto is = [&](size_t at, char c) { return text[at] == c; };
  int y, mo, d, h, mi, s, oh, om;
  if (!digits(0, 4, y) || !is(4, '.') || !digits(5, 2, mo) || !is(7, '.') || !digits(8, 2, d) || !is(10, ' ') ||
      !digits(11, 2, h) || !is(13, '.') || !digits(14, 2, mi) || !is(16, '.') || !digits(17, 2, s) || !is(19, ' ') ||
      !is(22, ' ') || !(is(23, '+') || is(23, '-')) || !digits(24, 2, oh) || !is(26, ':') || !digits(27, 2, om))
    return std::nullopt;
  const std::string tt = text.substr(20, 2);
  if ((tt != "AM" && tt != "PM") || h < 1 || h > 12 || mi > 59 || s > 59 || oh > 14 || om > 59) return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Rejects dates that fit the digits but not the calendar, such as 2023.02.30.
  if (!ymd.ok()) return std::nullopt;
  // The remainder turns 12 into 0 first, so 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
  const int hour24 = h % 12 + (tt == "PM" ? 12 : 0);
  minutes offset{oh * 60 + om};
  if (is(23, '-')) offset = -offset;
  const auto local = sys_days{ymd} + hours{hour24} + minutes{mi} + seconds{s};
  // Local time minus offset is UTC: 2024.03.01 12.15.00 AM +02:00 becomes 22:15 on 29 February.
  return TimePoint{duration_cast<TimePoint::duration>((local - offset).time_since_epoch())};
}

SerializedPrefsTime::TimePoint SerializedPrefsTime::GetValue() const {
  const std::string fallback = Format(_defaultValue, engine::Time::LocalOffset());
  const std::string text = engine::PlayerPrefs::GetString(_prefsName, fallback);
  if (auto parsed = Parse(text)) return *parsed;
  engine::Log::Warning("Preference \"" + _prefsName + "\" holds a date that does not read: \"" + engine::LogExcerpt(text) + "\"");
  // The default went through the same text form, so it reads with whole seconds like a stored date.
  return Parse(fallback).value_or(_defaultValue);
}

void SerializedPrefsTime::SetValue(const TimePoint& value) {
  engine::PlayerPrefs::SetString(_prefsName, Format(value, engine::Time::LocalOffset()));
}

}  // namespace core
