#pragma once
#include "engine/Object.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace delivery {

/// One background piece of known width; its world x is its left edge.
class ParallaxChunkData {
 public:
  engine::Ref<engine::GameObject> _transform;
  float lenght = 0;
  /// Placed in the strip; free while waiting off-screen or never used.
  bool IsBussy = false;

  engine::Transform* transform() const { return _transform ? &_transform->transform() : nullptr; }
  float Lenght() const { return lenght; }
};

}  // namespace delivery
