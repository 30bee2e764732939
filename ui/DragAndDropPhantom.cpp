/*
 * Prepares an item's copy for a hint by collecting its sprites once, at construction, and fading
 * them together later. Sprites added to the tree afterwards are not in the list, so they keep
 * their own alpha.
 */
#include "ui/DragAndDropPhantom.h"

#include "core/GameObjectExtensions.h"
#include "core/SpriteRendererExtensions.h"
#include "engine/SpriteRenderer.h"
#include "ui/TutorialController.h"

namespace ui {

DragAndDropPhantom::DragAndDropPhantom(engine::GameObject& phantom) : _phantom(phantom) {
  core::GameObjectExtensions::SetLayerRecursively(phantom, TutorialController::TutorialLayerName);
  for (engine::SpriteRenderer* sprite : phantom.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    _spriteRenderers.emplace_back(sprite);
    sprite->SetAlpha(0);
  }
}

void DragAndDropPhantom::SetAlpha(float alpha, float time) {
  // A reference that no longer yields a sprite is skipped, so the others still fade.
  for (auto& ref : _spriteRenderers)
    if (engine::SpriteRenderer* sprite = ref.get()) core::SpriteRendererExtensions::SetAlpha(*sprite, alpha, time);
}

}  // namespace ui
