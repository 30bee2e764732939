#pragma once
#include <iterator>
#include <vector>

namespace core {

/// C++ enums cannot list their values, so an enum that needs listing declares them:
///   template <> struct core::EnumValues<MyEnum> { static constexpr MyEnum values[] = {...}; };
template <class T>
struct EnumValues;

class EnumUtil {
 public:
  /// Every declared value, in declaration order.
  template <class T>
  static std::vector<T> GetValues() {
    return std::vector<T>(std::begin(EnumValues<T>::values), std::end(EnumValues<T>::values));
  }
};

}  // namespace core
