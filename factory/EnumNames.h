#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace factory {

/// Each content enum lists its names once:
///   template <> struct EnumNameTable<E> { static constexpr std::pair<E, std::string_view> entries[] = {...}; };
template <class E>
struct EnumNameTable;

/// The value's name; empty for a value without one.
template <class E>
std::string_view EnumName(E e) {
  for (const auto& [value, name] : EnumNameTable<E>::entries)
    if (value == e) return name;
  return {};
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [value, n] : EnumNameTable<E>::entries)
    if (n == name) return value;
  return std::nullopt;
}

/// Authored assets give enums by name. An unknown name is an authoring error and fails the
/// load, rather than quietly turning into the first value.
template <class E>
E ReadEnum(const nlohmann::json& j) {
  if (!j.is_string()) throw std::invalid_argument("expected an enum name, got " + j.dump());
  const std::string name = j.get<std::string>();
  if (auto e = EnumFromName<E>(name)) return *e;
  throw std::invalid_argument("unknown enum name \"" + name + "\"");
}

}  // namespace factory

/// Declares the JSON rules and the value list of a content enum whose table is already declared.
#define FACTORY_ENUM_JSON(E)                                                         \
  inline void from_json(const nlohmann::json& j, E& e) { e = ::factory::ReadEnum<E>(j); } \
  inline void to_json(nlohmann::json& j, E e) { j = std::string(::factory::EnumName(e)); }
