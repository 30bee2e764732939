#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace ui {

/// The copy of an item that a drag-and-drop hint carries: drawn on the tutorial layer and
/// invisible until the hint fades it in.
class DragAndDropPhantom {
 public:
  /// Moves the object's tree to the "Tutorial" layer and makes every sprite under it transparent.
  explicit DragAndDropPhantom(engine::GameObject& phantom);

  engine::GameObject* Phantom() const { return _phantom.get(); }
  /// Every sprite to the alpha: linearly over `time`, or at once when `time` is 0.
  void SetAlpha(float alpha, float time);

 private:
  engine::Ref<engine::GameObject> _phantom;
  std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
};

}  // namespace ui
