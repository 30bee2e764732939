#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace canvas {

/// A coloured (optionally textured) rectangle of a canvas.
class Image : public engine::Behaviour {
 public:
  engine::Color color = engine::Color::white();
  /// Name of the sprite drawn; empty draws the plain colour.
  std::string sprite;
  /// A sprite made at run time from a texture; drawn in place of the named one when set.
  std::shared_ptr<const engine::Sprite> runtimeSprite;
  /// Takes touches (and so blocks what lies under it).
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
};

}  // namespace canvas
