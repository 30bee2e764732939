/*
 * Keeps a slot's counts as one JSON record in the preferences and decides from them whether the
 * slot may show. The constructor loads the record, or replaces it; Show and Click then change the
 * copy in memory and write it back whole. A time with an offset is held as a UTC instant, while
 * one without stays a local clock reading until IsAvailable converts it. FormatTime and ParseTime
 * must change together, as one reads what the other wrote.
 */
#include "crosspromo/AdsShowingCounters.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "plexa/FormatString.h"

namespace plexa {

namespace {

using namespace std::chrono;
using TimePoint = AdsShowingCounterValues::TimePoint;

TimePoint Now() { return time_point_cast<microseconds>(engine::Time::UtcNow()); }

// ISO 8601 with up to seven fraction digits, trailing zeros dropped; with an offset when
// the time carries one.
std::string FormatTime(const AdsShowingCounterValues& v) {
  const minutes offset = v.LastShowTimeHasOffset ? v.LastShowTimeOffset : minutes(0);
  // Turns the instant back into the wall clock of its offset: 10:00 UTC with 120 minutes is
  // written as 12:00:00+02:00.
  const TimePoint local = v.LastShowTime + offset;
  const sys_days day = floor<days>(local);
  const year_month_day ymd(day);
  const hh_mm_ss<microseconds> tod(local - day);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(tod.hours().count()),
                static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()));
  std::string out = buf;
  if (const long long us = tod.subseconds().count(); us) {
    // Padding to six digits keeps the leading zeros: 1200 microseconds print as 001200 and end up
    // as ".0012".
    std::snprintf(buf, sizeof buf, "%06lld", us);
    std::string frac = buf;
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    out += "." + frac;
  }
  if (v.LastShowTimeHasOffset) {
    const int m = static_cast<int>(offset.count());
    // The sign comes from the total and the parts from its absolute value, so -210 minutes gives
    // "-03:30".
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", m < 0 ? '-' : '+', std::abs(m) / 60, std::abs(m) % 60);
    out += buf;
  }
  return out;
}

bool Digits(const std::string& s, size_t at, size_t n, int& out) {
  if (at + n > s.size()) return false;
  out = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

bool ParseTime(const std::string& s, AdsShowingCounterValues& v) {
  int y, mo, d, h, mi, se;
  // The length test comes before the separator checks and keeps their fixed indexes inside the
  // text.
  if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
      !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
      s[16] != ':' || !Digits(s, 17, 2, se))
    return false;
  const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  // Rejects dates the calendar lacks, such as 30 February, and a leap second written as 60.
  if (!ymd.ok() || h > 23 || mi > 59 || se > 59) return false;
  size_t at = 19;
  long long ticks = 0;  // 100 ns
  if (at < s.size() && s[at] == '.') {
    ++at;
    int n = 0;
    while (at < s.size() && s[at] >= '0' && s[at] <= '9' && n < 7) ticks = ticks * 10 + (s[at++] - '0'), ++n;
    if (n == 0) return false;
    // Scales a short fraction to seven digits: ".25" is read as 25 and becomes 2500000 ticks, thus
    // 250000 microseconds.
    for (; n < 7; ++n) ticks *= 10;
  }
  TimePoint local = sys_days(ymd) + hours(h) + minutes(mi) + seconds(se) + microseconds(ticks / 10);
  v.LastShowTimeHasOffset = false;
  v.LastShowTimeOffset = minutes(0);
  // What is left must be exactly "Z" or an offset like "+02:00". An eighth fraction digit also
  // lands here and fails the parse.
  if (at < s.size()) {
    int oh, om;
    if (s[at] == 'Z' && at + 1 == s.size()) {
      v.LastShowTimeHasOffset = true;
    } else if ((s[at] == '+' || s[at] == '-') && at + 6 == s.size() && Digits(s, at + 1, 2, oh) && s[at + 3] == ':' &&
               Digits(s, at + 4, 2, om)) {
      v.LastShowTimeHasOffset = true;
      v.LastShowTimeOffset = minutes((s[at] == '-' ? -1 : 1) * (oh * 60 + om));
    } else {
      return false;
    }
  }
  // Back to UTC: 12:00 at +02:00 becomes 10:00. Without an offset zero is subtracted and the local
  // reading stays.
  v.LastShowTime = local - v.LastShowTimeOffset;
  return true;
}

}  // namespace

AdsShowingCounterValues::TimePoint AdsShowingCounterValues::MinTime() {
  return sys_days(year_month_day{year(1), January, day(1)});
}

std::string AdsShowingCounters::ToJson(const AdsShowingCounterValues& v) {
  // Written by hand: the key order is part of the stored text.
  return "{\"BundleId\":" + nlohmann::json(v.BundleId()).dump() + ",\"ClickCounter\":" + std::to_string(v.ClickCounter) +
         ",\"ShowCounter\":" + std::to_string(v.ShowCounter) + ",\"LastShowTime\":\"" + FormatTime(v) + "\"}";
}

std::optional<AdsShowingCounterValues> AdsShowingCounters::FromJson(const std::string& text) {
  // Exceptions are off, so malformed text yields a discarded value, which the object test below
  // turns into no record.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  auto id = j.find("BundleId");
  if (id == j.end() || !id->is_string()) return std::nullopt;
  AdsShowingCounterValues v(id->get<std::string>());
  // A missing count keeps its default of zero, but one that is not an integer voids the whole
  // record.
  auto intOf = [&](const char* key, int32_t& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number_integer()) return false;
    const long long n = it->get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = static_cast<int32_t>(n);
    return true;
  };
  if (!intOf("ClickCounter", v.ClickCounter) || !intOf("ShowCounter", v.ShowCounter)) return std::nullopt;
  // A record without this key keeps the minimum time.
  if (auto t = j.find("LastShowTime"); t != j.end()) {
    if (!t->is_string() || !ParseTime(t->get<std::string>(), v)) return std::nullopt;
  }
  return v;
}

AdsShowingCounters::AdsShowingCounters(const std::string& bundleId, const std::string& languageCode,
                                       const std::string& crosspromoType, const AbstractAdTypeSettings& showingSettings,
                                       const std::string& advertismentType)
    : _countersPrefs(FormatString(PrefsFormat, {crosspromoType, advertismentType, languageCode}),
                     ToJson(AdsShowingCounterValues(""))),
      _showingSettings(showingSettings) {
  Load(bundleId);
}

void AdsShowingCounters::Load(const std::string& bundleId) {
  std::optional<AdsShowingCounterValues> stored = FromJson(_countersPrefs.Value());
  // The key names the slot and not the app, so a record that parses may still belong to another
  // app.
  if (stored && stored->BundleId() == bundleId) {
    _counters = *stored;
    return;
  }
  // Another app's record, or one that does not parse: start again for this app.
  _counters = AdsShowingCounterValues(bundleId);
  Save();
}

void AdsShowingCounters::Save() { _countersPrefs.Value(ToJson(_counters)); }

bool AdsShowingCounters::IsAvailable() const {
  // A time without an offset is a reading of this device's local clock.
  const TimePoint last = _counters.LastShowTimeHasOffset ? _counters.LastShowTime
                                                         : _counters.LastShowTime - engine::Time::LocalOffset();
  // Fractional minutes: 4.9 minutes do not satisfy a cooldown of 5. If the clock was set back
  // before the last show, the span is negative and fails any cooldown of zero or more.
  const double elapsedMinutes = duration<double, std::ratio<60>>(Now() - last).count();
  // With a LimitShow of 3 the slot is open at counts 0, 1 and 2; a limit of zero closes it from
  // the start.
  return elapsedMinutes >= _showingSettings.CooldownTimer && _counters.ShowCounter < _showingSettings.LimitShow &&
         _counters.ClickCounter < _showingSettings.ClickDisable;
}

void AdsShowingCounters::Show() {
  ++_counters.ShowCounter;
  _counters.LastShowTime = Now();
  // With its offset stored, the instant stays right if the device later changes its time zone.
  _counters.LastShowTimeHasOffset = true;
  _counters.LastShowTimeOffset = engine::Time::LocalOffset();
  Save();
}

// Leaves the last show time alone, so a click does not restart the cooldown.
void AdsShowingCounters::Click() {
  ++_counters.ClickCounter;
  Save();
}

}  // namespace plexa
