#pragma once

namespace ui {

/// What a drag-and-drop hint shows; both may be set.
enum class DragAndDropTutorialType { Hand = 1, Phantom = 2 };

inline DragAndDropTutorialType operator|(DragAndDropTutorialType a, DragAndDropTutorialType b) {
  return static_cast<DragAndDropTutorialType>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(DragAndDropTutorialType value, DragAndDropTutorialType flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

}  // namespace ui
