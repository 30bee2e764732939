#pragma once
#include "engine/Component.h"

namespace engine {
class Scene;
class BoxCollider;
}  // namespace engine
namespace kit {
class Sprite;
}

namespace core {

/// Base of the app's scene components. The engine hooks are already virtual and empty on
/// `engine::Behaviour`; this adds the scene-loaded hook and a collider helper.
class BaseSceneBehaviour : public engine::Behaviour {
 public:
  /// Shaped like the engine's scene-loaded notification; runs only when a subclass wires it.
  virtual void OnLevelLoaded(engine::Scene&) {}

  /// Fits the collider's width and height to the sprite's bounds times `scaleCoef`, keeping its depth.
  static void ResizeCollider(const kit::Sprite& sprite, engine::BoxCollider& collider, float scaleCoef);
};

}  // namespace core
