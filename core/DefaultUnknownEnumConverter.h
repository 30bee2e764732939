#pragma once
#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/EnumUtil.h"

namespace core {

/// Reads an enumeration from JSON as a name (exact) or a number; anything it cannot read
/// becomes the value numbered `_defaultValue`. Writes names. The enumeration lists its
/// values in `EnumValues<E>` and its names with NLOHMANN_JSON_SERIALIZE_ENUM.
class DefaultUnknownEnumConverter {
 public:
  DefaultUnknownEnumConverter() = default;
  explicit DefaultUnknownEnumConverter(int defaultValue) : _defaultValue(defaultValue) {}

  template <class E>
  E ReadJson(const nlohmann::json& json) const {
    if (std::optional<E> value = ReadBase<E>(json)) return *value;
    return static_cast<E>(_defaultValue);
  }

  template <class E>
  nlohmann::json WriteJson(E value) const {
    return nlohmann::json(value);
  }

  /// An enumeration that declares the default among its values.
  template <class E>
  bool CanConvert() const {
    if constexpr (!std::is_enum_v<E>) {
      return false;
    } else {
      const auto& values = EnumValues<E>::values;
      return std::any_of(std::begin(values), std::end(values),
                         [this](E v) { return static_cast<int>(v) == _defaultValue; });
    }
  }

 private:
  int _defaultValue = 0;

  // The plain string-enum reading: a declared name, or any integer.
  template <class E>
  static std::optional<E> ReadBase(const nlohmann::json& json) {
    if (json.is_number_integer()) return static_cast<E>(json.get<long long>());
    if (!json.is_string()) return std::nullopt;
    for (E v : EnumValues<E>::values)
      if (nlohmann::json(v) == json) return v;
    return std::nullopt;
  }
};

}  // namespace core
