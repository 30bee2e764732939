#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "plexa/PlexaEnum.h"

namespace plexa {

/// Reads and writes the services SDK's remote records (the remote files, their cache copies and
/// the built-in copies) by the rules they share:
/// - a key matches the member of that exact name, else the first member whose name differs
///   only in case; keys the app does not know are ignored;
/// - a missing (or null) key leaves the member empty: an absent string, list or record, false, 0;
/// - enums are written by name; most read a name they do not know as their value 0, the
///   others (see `EnumInfo::kUnknownIsZero`) make the whole file unreadable;
/// - anything else that does not fit (bad syntax, a wrong type, a number out of range) makes the
///   whole file unreadable, so a caller never keeps half of a broken file.
class PlexaJson {
 public:
  /// The record read from a whole file; none, with the reason in `error`, when it is unreadable.
  template <class T>
  static std::optional<T> Read(std::string_view text, std::string* error = nullptr);
  /// The file text of a record: every member in declared order, absent ones as null.
  /// A negative indent writes it on one line.
  template <class T>
  static std::string Write(const T& data, int indent = 2);
};

namespace json_detail {

using Json = nlohmann::ordered_json;

struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, const std::string& what);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string Upper(std::string s);
std::string Child(const std::string& path, std::string_view key);
/// Parses a whole file; throws ReadError unless it is one JSON object.
Json ParseObject(std::string_view text);
int64_t ReadInteger(const Json& j, const std::string& path, int64_t min, int64_t max);

template <class T>
concept Record = requires { T::Fields([](const char*, auto) {}); };

// Every overload is declared before any is defined, so records nest in any order.
void Read(const Json& j, std::string& out, const std::string& path);
void Read(const Json& j, bool& out, const std::string& path);
void Read(const Json& j, int32_t& out, const std::string& path);
void Read(const Json& j, uint32_t& out, const std::string& path);
template <class E>
  requires std::is_enum_v<E>
void Read(const Json& j, E& out, const std::string& path);
template <class T>
void Read(const Json& j, std::vector<T>& out, const std::string& path);
template <class T>
void Read(const Json& j, std::optional<T>& out, const std::string& path);
template <Record T>
void Read(const Json& j, T& out, const std::string& path);

inline Json Write(const std::string& v) { return v; }
inline Json Write(bool v) { return v; }
inline Json Write(int32_t v) { return v; }
inline Json Write(uint32_t v) { return v; }
template <class E>
  requires std::is_enum_v<E>
Json Write(E v);
template <class T>
Json Write(const std::vector<T>& v);
template <class T>
Json Write(const std::optional<T>& v);
template <Record T>
Json Write(const T& v);

template <class E>
  requires std::is_enum_v<E>
void Read(const Json& j, E& out, const std::string& path) {
  if (j.is_null()) {
    out = E{};
  } else if (j.is_string()) {
    if (auto v = EnumFromName<E>(j.get_ref<const std::string&>()))
      out = *v;
    else if (EnumInfo<E>::kUnknownIsZero)
      out = E{};
    else
      Fail(path, "unknown name \"" + j.get<std::string>() + "\"");
  } else {
    auto v = static_cast<E>(ReadInteger(j, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // A number the strict enums do not name is kept as read; the lenient ones read it as 0.
    out = (IsDefined(v) || !EnumInfo<E>::kUnknownIsZero) ? v : E{};
  }
}

template <class T>
void Read(const Json& j, std::vector<T>& out, const std::string& path) {
  if (!j.is_array()) Fail(path, "expected a list");
  out.clear();
  out.reserve(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    T item{};
    Read(j[i], item, path + "[" + std::to_string(i) + "]");
    out.push_back(std::move(item));
  }
}

template <class T>
void Read(const Json& j, std::optional<T>& out, const std::string& path) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  T v{};
  Read(j, v, path);
  out = std::move(v);
}

template <Record T>
void Read(const Json& j, T& out, const std::string& path) {
  if (!j.is_object()) Fail(path, "expected an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    bool done = false;
    T::Fields([&](const char* name, auto member) {
      if (!done && key == name) {
        Read(it.value(), out.*member, Child(path, name));
        done = true;
      }
    });
    T::Fields([&](const char* name, auto member) {
      if (!done && EqualsIgnoreCase(key, name)) {
        Read(it.value(), out.*member, Child(path, name));
        done = true;
      }
    });
  }
}

template <class E>
  requires std::is_enum_v<E>
Json Write(E v) {
  auto name = EnumName(v);
  if (name.empty()) return static_cast<int32_t>(v);
  return std::string(name);
}

template <class T>
Json Write(const std::vector<T>& v) {
  Json a = Json::array();
  for (const T& item : v) a.push_back(Write(item));
  return a;
}

template <class T>
Json Write(const std::optional<T>& v) {
  return v ? Write(*v) : Json(nullptr);
}

template <Record T>
Json Write(const T& v) {
  Json o = Json::object();
  T::Fields([&](const char* name, auto member) { o[name] = Write(v.*member); });
  return o;
}

}  // namespace json_detail

template <class T>
std::optional<T> PlexaJson::Read(std::string_view text, std::string* error) {
  try {
    T out{};
    json_detail::Read(json_detail::ParseObject(text), out, "");
    if (error) error->clear();
    return out;
  } catch (const json_detail::ReadError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

template <class T>
std::string PlexaJson::Write(const T& data, int indent) {
  return json_detail::Write(data).dump(indent);
}

}  // namespace plexa
