#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "ui/UniversalSprite.h"

namespace engine {
class SpriteRenderer;
}

namespace ui {

/// A universal sprite over an engine sprite renderer and a list of images it may switch to.
class SpriteRendererUniversalSprite : public UniversalSprite {
 public:
  /// The renderer it drives, set on the template.
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  /// Names of the images SetSprite may pick, set on the template.
  std::vector<std::string> _switchableSprites;

  engine::Color Color() const override;
  void Color(engine::Color value) override;
  tween::Tween SetColor(engine::Color color, float time) override;
  tween::Tween SetAlpha(float alpha, float time) override;
  void SetSprite(const std::string& spriteName) override;
};

}  // namespace ui
