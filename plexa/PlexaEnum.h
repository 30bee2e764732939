#pragma once
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace plexa {

/// Names of an enumeration as the remote files write them. Each enum header specialises it with
/// `kValues` (value and name pairs) and `kUnknownIsZero`: whether a name the app does not know
/// reads as the value 0 instead of making the whole file unreadable.
template <class E>
struct EnumInfo;

/// The value's name, or empty when the value is not one of the enum's.
template <class E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [v, name] : EnumInfo<E>::kValues)
    if (v == value) return name;
  return {};
}

template <class E>
constexpr bool IsDefined(E value) {
  return !EnumName(value).empty();
}

/// The value named so, ignoring case (names differ in more than case).
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [v, n] : EnumInfo<E>::kValues) {
    if (n.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < n.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(n[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return v;
  }
  return std::nullopt;
}

/// The name, or the number for a value outside the enum (how such a value is written back).
template <class E>
std::string EnumText(E value) {
  auto name = EnumName(value);
  return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

}  // namespace plexa
