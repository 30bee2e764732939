#include "engine/Prefs.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

// File shape: {"ints": {key: n}, "floats": {key: x}, "strings": {key: "s"}}.
// Sections keep each value's type through a round trip, whatever JSON makes of 1 and 1.0.
namespace {
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";
}  // namespace

PrefStore::PrefStore(fs::path file) : file_(std::move(file)) { Load(); }

void PrefStore::Load() {
  if (!Files::Exists(file_)) return;
  std::optional<std::string> text = Files::ReadText(file_);
  if (!text) {
    // Unreadable is not proof of corruption: leave the file be.
    Log::Error("Preferences " + file_.string() + " could not be read; starting empty");
    return;
  }
  json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return MoveAside("not valid JSON");
  if (!doc.is_object()) return MoveAside("not a JSON object");

  std::map<std::string, Value> loaded;
  for (const auto& [section, entries] : doc.items()) {
    if (section != kInts && section != kFloats && section != kStrings) return MoveAside("unknown section");
    if (!entries.is_object()) return MoveAside("section is not an object");
    for (const auto& [key, v] : entries.items()) {
      Value value;
      if (section == kInts) {
        if (!v.is_number_integer()) return MoveAside("int value is not an integer");
        auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
          return MoveAside("int value out of range");
        value = static_cast<int>(n);
      } else if (section == kFloats) {
        if (!v.is_number()) return MoveAside("float value is not a number");
        value = v.get<float>();
      } else {
        if (!v.is_string()) return MoveAside("string value is not a string");
        value = v.get<std::string>();
      }
      if (!loaded.emplace(key, std::move(value)).second) return MoveAside("key in two sections");
    }
  }
  values_ = std::move(loaded);
}

void PrefStore::MoveAside(const char* why) {
  fs::path aside = file_;
  aside += ".corrupt";
  for (int n = 1; Files::Exists(aside); ++n) {
    aside = file_;
    aside += ".corrupt." + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    Log::Error("Preferences " + file_.string() + " are corrupt (" + why + ") and could not be moved aside: " +
               ec.message() + "; starting empty");
  } else {
    Log::Error("Preferences " + file_.string() + " are corrupt (" + why + "); kept as " + aside.string() +
               ", starting empty");
  }
  values_.clear();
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
  json doc = {{kInts, json::object()}, {kFloats, json::object()}, {kStrings, json::object()}};
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) doc[kInts][key] = *i;
    else if (const float* f = std::get_if<float>(&value)) doc[kFloats][key] = *f;
    else doc[kStrings][key] = std::get<std::string>(value);
  }
  // Strings from outside may hold invalid UTF-8; replace rather than fail the whole save.
  std::string text = doc.dump(1, '\t', false, json::error_handler_t::replace);
  if (!Files::WriteAtomic(file_, text)) return false;
  dirty_ = false;
  return true;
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
  if (store && store->dirty()) store->Save();
}

void PlayerPrefs::Close() {
  FlushIfDirty();
  Current().reset();
}

}  // namespace engine
