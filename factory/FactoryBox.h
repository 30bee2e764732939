/*
 * Gives other code access to the parts of the cake box: case, shadow, pattern and ribbon sprites.
 * It holds references only and changes none of the parts itself.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "factory/AbstractFactoryTool.h"

namespace kit {
// Declared only; code that uses the sprites must include kit/Sprite.h itself.
class Sprite;
}

namespace factory {

/// The cake box tool ("Box"): the one tool that outlives its phase, as the box carried to
/// the client.
class FactoryBox : public AbstractFactoryTool {
 public:
  engine::Ref<engine::GameObject> _boxCase;
  engine::Ref<kit::Sprite> _boxCaseSprite;
  engine::Ref<kit::Sprite> _boxCaseShadow;
  engine::Ref<kit::Sprite> _patternSprite;
  engine::Ref<kit::Sprite> _patternAddSprite;
  engine::Ref<kit::Sprite> _boxRibbon;
  engine::Ref<kit::Sprite> _boxRibbonLight;

  // The box is the tool's own object, so moving this transform carries along whatever hangs under
  // it.
  engine::Transform& Box() const { return transform(); }
  engine::GameObject* BoxCase() const { return _boxCase.get(); }
  kit::Sprite* BoxCaseSprite() const { return _boxCaseSprite.get(); }
  kit::Sprite* BoxCaseShadow() const { return _boxCaseShadow.get(); }
  kit::Sprite* PatternSprite() const { return _patternSprite.get(); }
  kit::Sprite* PatternAddSprite() const { return _patternAddSprite.get(); }
  kit::Sprite* BoxRibbon() const { return _boxRibbon.get(); }
  kit::Sprite* BoxRibbonLight() const { return _boxRibbonLight.get(); }
};

}  // namespace factory
