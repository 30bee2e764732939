#pragma once
#include "engine/Component.h"

namespace delivery {

/// Marks the part of a snake that counts as the snake.
class ZumbelSnakeDetector : public engine::Behaviour {};

}  // namespace delivery
