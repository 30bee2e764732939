#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace delivery {

/// A department-select picture: its content scrolls past while the characters wave and smile.
class AnimationPreviewSelectBasket : public engine::Behaviour {
 public:
  /// Set on the template; two mouths per hand, the normal one at 2j, the happy one at 2j + 1.
  engine::Ref<engine::GameObject> _moveContent, _part;
  std::vector<engine::Ref<engine::GameObject>> _hand;
  std::vector<engine::Ref<engine::SpriteRenderer>> _mouth;

  void Start() override;
  void MoveContent();
  void ShowCat();

 private:
  bool _logged = false;
};

}  // namespace delivery
