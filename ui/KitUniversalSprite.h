#pragma once
#include <string>

#include "engine/Object.h"
#include "ui/UniversalSprite.h"

namespace kit {
class Sprite;
}

namespace ui {

/// A universal sprite over a toolkit sprite and its collection.
class KitUniversalSprite : public UniversalSprite {
 public:
  /// The toolkit sprite it drives, set on the template.
  engine::Ref<kit::Sprite> _sprite;

  engine::Color Color() const override;
  void Color(engine::Color value) override;
  tween::Tween SetColor(engine::Color color, float time) override;
  tween::Tween SetAlpha(float alpha, float time) override;
  void SetSprite(const std::string& spriteName) override;
};

}  // namespace ui
