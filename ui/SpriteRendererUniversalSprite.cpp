/*
 * Implements the universal sprite on an engine sprite renderer: colour is read and written
 * directly, while timed colour and alpha changes go to the shared extensions, whose tween is
 * returned to the caller. The renderer is used without a null test, so it must be set first.
 */
#include "ui/SpriteRendererUniversalSprite.h"

#include <algorithm>

#include "core/SpriteRendererExtensions.h"
#include "engine/SpriteRenderer.h"

namespace ui {

engine::Color SpriteRendererUniversalSprite::Color() const { return _spriteRenderer->color; }

void SpriteRendererUniversalSprite::Color(engine::Color value) { _spriteRenderer->color = value; }

tween::Tween SpriteRendererUniversalSprite::SetColor(engine::Color color, float time) {
  return core::SpriteRendererExtensions::SetColor(*_spriteRenderer, color, time);
}

tween::Tween SpriteRendererUniversalSprite::SetAlpha(float alpha, float time) {
  return core::SpriteRendererExtensions::SetAlpha(*_spriteRenderer, alpha, time);
}

void SpriteRendererUniversalSprite::SetSprite(const std::string& spriteName) {
  auto it = std::find(_switchableSprites.begin(), _switchableSprites.end(), spriteName);
  // A name missing from the list leaves the current image in place.
  if (it != _switchableSprites.end()) _spriteRenderer->sprite = *it;
}

}  // namespace ui
