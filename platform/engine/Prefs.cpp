#include "engine/Prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/LogExcerpt.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

// File shape: {"ints": {key: n}, "floats": {key: x}, "strings": {key: "s"}}.
// Sections keep each value's type through a round trip, whatever JSON makes of 1 and 1.0.
namespace {
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
// Far more than a child's answers and progress ever take; a larger file is no store of ours.
constexpr size_t kMaxFileBytes = size_t{16} << 20;
}  // namespace

PrefStore::PrefStore(fs::path file) : file_(std::move(file)) {
  Files::RemoveStaleTemporaries(file_);
  Load();
}

void PrefStore::Load() {
  std::error_code ec;
  if (fs::symlink_status(file_, ec).type() == fs::file_type::not_found) return;
  std::string why;
  std::optional<std::string> text = Files::ReadText(file_, kMaxFileBytes, &why);
  // Unreadable is not proof of corruption, but a save must never land on it: keep it aside.
  if (!text) return MoveAside(".unreadable", why.c_str());
  json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return MoveAside(".corrupt", "not valid JSON");
  if (!doc.is_object()) return MoveAside(".corrupt", "not a JSON object");

  std::map<std::string, Value> loaded;
  for (const auto& [section, entries] : doc.items()) {
    if (section != kInts && section != kFloats && section != kStrings) return MoveAside(".corrupt", "unknown section");
    if (!entries.is_object()) return MoveAside(".corrupt", "section is not an object");
    for (const auto& [key, v] : entries.items()) {
      Value value;
      if (section == kInts) {
        // A whole number past 64 bits parses as a float: out of range, not corrupt.
        const bool wholeFloat = v.is_number_float() && std::trunc(v.get<double>()) == v.get<double>() &&
                                std::fabs(v.get<double>()) > std::numeric_limits<int>::max();
        if (!v.is_number_integer() && !wholeFloat) return MoveAside(".corrupt", "int value is not an integer");
        // An unsigned literal past int64 reads as 0 through get<int64_t>: test its own sign.
        const bool fits = !wholeFloat &&
                          (v.is_number_unsigned()
                               ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                               : v.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                     v.get<int64_t>() <= std::numeric_limits<int>::max());
        if (!fits) {
          Log::Error("Preference '" + LogExcerpt(key) + "' dropped: " + LogExcerpt(v.dump()) +
                     " is out of the int range");
          continue;
        }
        value = static_cast<int>(v.get<int64_t>());
      } else if (section == kFloats) {
        if (!v.is_number()) return MoveAside(".corrupt", "float value is not a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
          // One value that cannot be kept is no reason to lose every other answer.
          Log::Error("Preference '" + LogExcerpt(key) + "' dropped: " + LogExcerpt(v.dump()) +
                     " is out of the float range");
          continue;
        }
        value = static_cast<float>(d);
      } else {
        if (!v.is_string()) return MoveAside(".corrupt", "string value is not a string");
        value = v.get<std::string>();
      }
      if (!loaded.emplace(key, std::move(value)).second) return MoveAside(".corrupt", "key in two sections");
    }
  }
  values_ = std::move(loaded);
}

void PrefStore::MoveAside(const char* suffix, const char* why) {
  values_.clear();
  std::string error;
  if (auto aside = Files::MoveAside(file_, suffix, &error)) {
    Log::Error("Preferences " + file_.string() + " " + (std::string(suffix) == ".corrupt" ? "are corrupt" : "could not be read") +
               " (" + why + "); kept as " + aside->string() + ", starting empty");
    return;
  }
  // The file stays where it is, so nothing may be written over it: this run keeps its
  // preferences in memory only.
  writable_ = false;
  Log::Error("Preferences " + file_.string() + " could not be read or moved aside (" + why + "; " + error +
             "); this run keeps them in memory only");
}

template <class T>
const T* PrefStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
  const float* v = Find<float>(key);
  return v ? *v : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : defaultValue;
}

void PrefStore::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void PrefStore::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Log::Error("Preference '" + key + "' not set: " + std::to_string(value) + " is not a finite number");
    return;
  }
  values_[key] = value;
  dirty_ = true;
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

void PrefStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void PrefStore::DeleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool PrefStore::Save() {
  if (!writable_) return false;
  json doc = {{kInts, json::object()}, {kFloats, json::object()}, {kStrings, json::object()}};
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) doc[kInts][key] = *i;
    else if (const float* f = std::get_if<float>(&value)) doc[kFloats][key] = *f;
    else doc[kStrings][key] = std::get<std::string>(value);
  }
  // Strings from outside may hold invalid UTF-8; replace rather than fail the whole save.
  std::string text = doc.dump(1, '\t', false, json::error_handler_t::replace);
  std::string error;
  if (!Files::ReplaceAtomic(file_, text, &error)) {
    // Retried every frame: one line per distinct failure, until a save goes through.
    if (error != lastError_) Log::Error("Preferences not saved: " + error);
    lastError_ = error;
    return false;
  }
  if (!lastError_.empty()) Log::Info("Preferences " + file_.string() + " saved again");
  lastError_.clear();
  dirty_ = false;
  unsynced_ = true;
  return true;
}

bool PrefStore::Sync() {
  if (!unsynced_) return true;
  lastSync_ = std::chrono::steady_clock::now();
  std::string error;
  if (!Files::Sync(file_, &error)) {
    if (error != lastSyncError_) Log::Error("Preferences not made durable: " + error);
    lastSyncError_ = error;
    return false;
  }
  lastSyncError_.clear();
  unsynced_ = false;
  return true;
}

void PrefStore::SyncWhenDue() {
  if (unsynced_ && std::chrono::steady_clock::now() - lastSync_ >= std::chrono::seconds(1)) Sync();
}

void PrefStore::SaveWhenDue() {
  // After a failed save, twice as many calls go by before each retry (at most about a second's frames).
  static constexpr int kMaxWait = 64;
  if (waited_ < wait_) {
    ++waited_;
    return;
  }
  waited_ = 0;
  wait_ = Save() ? 0 : std::clamp(wait_ * 2, 1, kMaxWait);
}

// ---- PlayerPrefs ----

namespace {
std::unique_ptr<PrefStore>& Current() {
  static std::unique_ptr<PrefStore> store;
  return store;
}
}  // namespace

PrefStore& PlayerPrefs::Store() {
  auto& store = Current();
  if (!store) store = std::make_unique<PrefStore>(Files::PersistentDataPath() / "prefs.json");
  return *store;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
int PlayerPrefs::GetInt(const std::string& key, int d) { return Store().GetInt(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return Store().GetFloat(key, d); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) { return Store().GetString(key, d); }
void PlayerPrefs::SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
void PlayerPrefs::SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

void PlayerPrefs::FlushIfDirty() {
  auto& store = Current();
  if (!store) return;
  if (store->dirty()) store->SaveWhenDue();
  store->SyncWhenDue();
}

void PlayerPrefs::FlushNow() {
  auto& store = Current();
  if (!store) return;
  if (store->dirty()) store->Save();  // no back-off: this one counts
  store->Sync();
}

void PlayerPrefs::Close() {
  FlushNow();  // the last chance
  Current().reset();
}

}  // namespace engine
