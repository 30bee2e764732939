#pragma once
#include "ui/TutorialFlags.h"

namespace ui {

/// What a drag-and-drop hint shows; both may be set (Combine).
enum class DragAndDropTutorialType { Hand = 1, Phantom = 2 };

}  // namespace ui
