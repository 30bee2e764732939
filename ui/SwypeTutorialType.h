#pragma once
#include "ui/TutorialFlags.h"

namespace ui {

/// What a swipe hint shows; both may be set (Combine).
enum class SwypeTutorialType { Hand = 1, Trail = 2 };

}  // namespace ui
