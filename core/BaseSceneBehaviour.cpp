/*
 * Copies a sprite's bounds onto a box collider in x and y, leaving z of both size and centre
 * alone.
 */
#include "core/BaseSceneBehaviour.h"

#include "kit/Sprite.h"
#include "physics/Collider.h"

namespace core {

void BaseSceneBehaviour::ResizeCollider(const kit::Sprite& sprite, engine::BoxCollider& collider, float scaleCoef) {
  const kit::Bounds bounds = sprite.GetBounds();
  const engine::Vector3 size = collider.size();
  const engine::Vector3 center = collider.center();
  collider.SetSize({bounds.size.x * scaleCoef, bounds.size.y * scaleCoef, size.z});
  // The centre is not scaled, so scaleCoef resizes around the sprite's middle.
  collider.SetCenter({bounds.center.x, bounds.center.y, center.z});
}

}  // namespace core
