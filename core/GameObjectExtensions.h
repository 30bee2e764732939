#pragma once

namespace engine {
class GameObject;
}

namespace core {

class GameObjectExtensions {
 public:
  /// The object's layer and, depth first, every descendant's.
  static void SetLayerRecursively(engine::GameObject& go, int layer);
};

}  // namespace core
