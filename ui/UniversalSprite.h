#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Tween.h"

namespace ui {

/// One colour, fade and image interface over whichever sprite kind draws the object.
class UniversalSprite : public engine::Behaviour {
 public:
  virtual engine::Color Color() const = 0;
  /// Sets the colour at once.
  virtual void Color(engine::Color value) = 0;
  /// With `time` above 0 a linear colour tween, returned; otherwise set at once and an empty handle.
  virtual tween::Tween SetColor(engine::Color color, float time) = 0;
  /// As SetColor for the alpha alone; red, green and blue stay.
  virtual tween::Tween SetAlpha(float alpha, float time) = 0;
  /// Shows the image of that exact name; an unknown name keeps the current image.
  virtual void SetSprite(const std::string& spriteName) = 0;

 protected:
  UniversalSprite() = default;
};

}  // namespace ui
