/*
 * Forwards colour, fades and image changes to one toolkit sprite. The methods dereference
 * `_sprite` unchecked, so the reference must be set before any call.
 */
#include "ui/KitUniversalSprite.h"

#include "core/KitExtensions.h"
#include "kit/Sprite.h"

namespace ui {

engine::Color KitUniversalSprite::Color() const { return _sprite->color; }

void KitUniversalSprite::Color(engine::Color value) { _sprite->color = value; }

tween::Tween KitUniversalSprite::SetColor(engine::Color color, float time) {
  return core::KitExtensions::SetColor(*_sprite, color, time);
}

tween::Tween KitUniversalSprite::SetAlpha(float alpha, float time) {
  return core::KitExtensions::SetAlpha(*_sprite, alpha, time);
}

void KitUniversalSprite::SetSprite(const std::string& spriteName) {
  kit::Sprite& sprite = *_sprite;
  const int id = sprite.GetSpriteIdByName(spriteName);
  // A negative id means the name was not found, and the sprite then keeps its current image.
  if (id >= 0) sprite.SetSprite(id);
}

}  // namespace ui
