/*
 * Tints the pattern sprite with one 0.2 s tween whose callback unlocks the next choice.
 */
#include "factory/FactoryGamePhaseBoxPatternColor.h"

#include "core/KitExtensions.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryColorsDictionary.h"
#include "kit/Sprite.h"

namespace factory {

void FactoryGamePhaseBoxPatternColor::ChooseColor(int colorId) {
  if (_isAnimating || colorId == _currentColorId) return;
  ShowNextButton();
  _currentColorId = colorId;
  FactoryBox* box = Box();
  const FactoryColorData* color = Color(colorId);
  if (!box || !box->PatternSprite() || !color) return;
  // Set after the checks because clearing it is left to the tween's callback; set earlier, a
  // return without a tween would block later choices.
  _isAnimating = true;
  engine::Ref<FactoryGamePhaseBoxPatternColor> self = this;
  core::KitExtensions::SetColor(*box->PatternSprite(), color->Color(), 0.2f, [self] {
    if (self) self->_isAnimating = false;
  });
}

}  // namespace factory
