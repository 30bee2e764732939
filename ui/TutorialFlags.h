#pragma once
#include <type_traits>

namespace ui {

/// Whether the flag's bits are set in the value (the tutorial types are bit flags).
template <class E>
  requires std::is_enum_v<E>
constexpr bool HasFlag(E value, E flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

/// Both flags together.
template <class E>
  requires std::is_enum_v<E>
constexpr E Combine(E a, E b) {
  return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace ui
