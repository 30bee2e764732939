#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

namespace core {

class GameObjectExtensions {
 public:
  /// The object's layer and, depth first, every descendant's.
  static void SetLayerRecursively(engine::GameObject& go, int layer);
  /// The same with the layer named; a name the project does not define logs an error and changes nothing.
  static void SetLayerRecursively(engine::GameObject& go, std::string_view layerName);
};

}  // namespace core
