#pragma once

namespace ui {

/// What a swipe hint shows; both may be set.
enum class SwypeTutorialType { Hand = 1, Trail = 2 };

inline SwypeTutorialType operator|(SwypeTutorialType a, SwypeTutorialType b) {
  return static_cast<SwypeTutorialType>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(SwypeTutorialType value, SwypeTutorialType flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace ui
