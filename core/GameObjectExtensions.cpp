/*
 * Sets one layer on a whole object tree by recursion; the named form looks up the number once,
 * then hands over.
 */
#include "core/GameObjectExtensions.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"

namespace core {

void GameObjectExtensions::SetLayerRecursively(engine::GameObject& go, int layer) {
  go.layer = layer;
  for (engine::Transform* child : go.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

void GameObjectExtensions::SetLayerRecursively(engine::GameObject& go, std::string_view layerName) {
  int layer = engine::LayerMask::NameToLayer(layerName);
  // Only negative results mean an unknown name; layer 0 is accepted.
  if (layer < 0) {
    engine::Log::Error("No layer named \"" + std::string(layerName) + "\" for " + go.name);
    return;
  }
  SetLayerRecursively(go, layer);
}

}  // namespace core
