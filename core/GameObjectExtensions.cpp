#include "core/GameObjectExtensions.h"

#include "engine/GameObject.h"

namespace core {

void GameObjectExtensions::SetLayerRecursively(engine::GameObject& go, int layer) {
  go.layer = layer;
  for (engine::Transform* child : go.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace core
