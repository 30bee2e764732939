/*
 * Colours one glaze layer, either at once or over time, and moves its first coloured sprite
 * forward and back. A layer whose first colouring runs over time fades in; later ones blend from
 * the colour shown.
 */
#include "factory/FactoryCakeGlaze.h"

#include "core/KitExtensions.h"
#include "engine/GameObject.h"
#include "kit/Sprite.h"

namespace factory {

void FactoryCakeGlaze::SetColor(engine::Color color, float time) {
  if (time != 0) {
    if (!_colored) {
      _colored = true;
      // Takes the target colour at alpha 0 first, so the tween below only fades it in and shows no
      // old colour on the way.
      for (auto& sprite : _coloredSprites)
        if (kit::Sprite* s = sprite.get()) s->color = engine::Color(color.r, color.g, color.b, 0);
      for (auto& sprite : _showedSprites)
        if (kit::Sprite* s = sprite.get()) core::KitExtensions::SetAlpha(*s, 1, time);
    }
    for (auto& sprite : _coloredSprites)
      if (kit::Sprite* s = sprite.get()) core::KitExtensions::SetColor(*s, color, time);
    return;
  }
  _colored = true;
  for (auto& sprite : _showedSprites)
    if (kit::Sprite* s = sprite.get()) core::KitExtensions::SetAlpha(*s, color.a, 0);
  for (auto& sprite : _coloredSprites)
    if (kit::Sprite* s = sprite.get()) core::KitExtensions::SetColor(*s, color, 0);
}

void FactoryCakeGlaze::SetNearPosition() {
  if (_coloredSprites.empty() || !_coloredSprites.front()) return;
  engine::Transform& t = _coloredSprites.front()->transform();
  engine::Vector3 p = t.localPosition();
  // Taken at each call, so call ReturnStartPosition before calling this again; otherwise NearZ
  // would be kept as the start.
  _startPosition = p.z;
  t.SetLocalPosition({p.x, p.y, NearZ});
}

void FactoryCakeGlaze::ReturnStartPosition() {
  if (_coloredSprites.empty() || !_coloredSprites.front()) return;
  engine::Transform& t = _coloredSprites.front()->transform();
  engine::Vector3 p = t.localPosition();
  t.SetLocalPosition({p.x, p.y, _startPosition});
}

}  // namespace factory
