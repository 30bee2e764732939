/*
 * Parses language tags and keeps the result as one process-wide locale behind a mutex. A tag is
 * parsed into a local value and stored only when all of it is valid, so readers see either the old
 * locale or the complete new one. Tags from the environment take the same path.
 */
#include "sdk/DeviceLocale.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/Log.h"

namespace sdk {
namespace {

struct Locale {
  std::string language = "en";
  std::string script;
  std::string region = "US";
};

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
Locale& Current() {
  static Locale l;
  return l;
}

// The bytes go through unsigned char because the ctype functions are undefined for negative
// values. Empty text fails the test.
bool AllOf(std::string_view s, int (*pred)(int)) {
  for (unsigned char c : s)
    if (!pred(c)) return false;
  return !s.empty();
}

std::string Cased(std::string_view s, bool upper) {
  std::string out(s);
  for (auto& c : out) {
    auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(upper ? std::toupper(u) : std::tolower(u));
  }
  return out;
}

// language[-Script][-REGION], with "_" accepted for "-" and any ".charset" or "@modifier" dropped.
bool Parse(std::string_view tag, Locale& out) {
  tag = tag.substr(0, tag.find_first_of(".@"));
  std::vector<std::string_view> parts;
  // Empty pieces are kept, so "en-" splits into "en" and "", and the empty one is refused as a
  // region below.
  while (true) {
    auto cut = tag.find_first_of("-_");
    parts.push_back(tag.substr(0, cut));
    if (cut == std::string_view::npos) break;
    tag.remove_prefix(cut + 1);
  }
  if (parts.size() > 3) return false;
  if (parts[0].size() < 2 || parts[0].size() > 3 || !AllOf(parts[0], std::isalpha)) return false;
  // The region is cleared explicitly, since the default is "US": "fr" must not become "fr-US".
  Locale l{Cased(parts[0], false), "", ""};
  size_t i = 1;
  // Length tells the parts apart: four letters are a script, two letters or three digits a region.
  // So "zh-hans-cn" becomes "zh-Hans-CN", and "es-419" has no script.
  if (i < parts.size() && parts[i].size() == 4 && AllOf(parts[i], std::isalpha)) {
    l.script = Cased(parts[i].substr(0, 1), true) + Cased(parts[i].substr(1), false);
    ++i;
  }
  if (i < parts.size()) {
    auto r = parts[i];
    bool letters = r.size() == 2 && AllOf(r, std::isalpha);
    bool digits = r.size() == 3 && AllOf(r, std::isdigit);
    if (!letters && !digits) return false;
    l.region = Cased(r, true);
    ++i;
  }
  // Refuses leftovers: in "en-US-GB" the second part is taken as the region and the third remains.
  if (i != parts.size()) return false;
  out = std::move(l);
  return true;
}

}  // namespace

std::string DeviceLocale::Tag() {
  std::lock_guard lock(Mutex());
  const auto& l = Current();
  std::string tag = l.language;
  if (!l.script.empty()) tag += "-" + l.script;
  if (!l.region.empty()) tag += "-" + l.region;
  return tag;
}

std::string DeviceLocale::Language() {
  std::lock_guard lock(Mutex());
  return Current().language;
}

std::string DeviceLocale::Region() {
  std::lock_guard lock(Mutex());
  return Current().region;
}

bool DeviceLocale::Set(std::string_view tag) {
  Locale parsed;
  if (!Parse(tag, parsed)) {
    engine::Log::Error("device locale: not a language tag: \"" + std::string(tag) + "\"");
    return false;
  }
  std::lock_guard lock(Mutex());
  Current() = std::move(parsed);
  return true;
}

bool DeviceLocale::LoadFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides alone: with LC_ALL set to "C", LANG is not consulted,
    // nor is it after a malformed value.
    if (!value || !*value) continue;
    std::string_view v(value);
    if (v == "C" || v == "POSIX" || v.starts_with("C.")) return false;
    return Set(v);
  }
  return false;
}

void DeviceLocale::Reset() {
  std::lock_guard lock(Mutex());
  Current() = Locale{};
}

}  // namespace sdk
