#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace delivery {

/// A basket whose wheels spin, or a two-picture flip.
class AnimationPreviewBasket : public engine::Behaviour {
 public:
  /// Set on the template.
  std::vector<engine::Ref<engine::GameObject>> _transforms;
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
  float timeAlphaSprites = 0.1f;
  float timeRotateWheel = 5.0f;
  bool selectViewAlpha = true;

  void Start() override;
  engine::Routine Show();

 private:
  bool _logged = false;
};

}  // namespace delivery
