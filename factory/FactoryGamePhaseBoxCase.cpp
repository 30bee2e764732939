/*
 * Changes the colour of the box case by lifting it away, recolouring it out of place and lowering
 * it again. A choice starts one routine, and a shared flag refuses further choices until that
 * routine has ended.
 */
#include "factory/FactoryGamePhaseBoxCase.h"

#include "core/KitExtensions.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryColorsDictionary.h"
#include "kit/Sprite.h"
#include "tween/Shortcuts.h"

namespace factory {

void FactoryGamePhaseBoxCase::ChooseColor(int colorId) {
  if (_isAnimating || colorId == _currentColorId) return;
  ShowNextButton();
  // Set before the routine starts, so a quick second choice cannot start another.
  _isAnimating = true;
  StartRoutine(ChangeRoutine(colorId));
}

engine::Routine FactoryGamePhaseBoxCase::ChangeRoutine(int colorId) {
  // At the first choice no case is on show yet, so there is nothing to lift.
  if (_isShowed) {
    if (FactoryBox* box = Box()) {
      if (box->BoxCase()) tween::LocalMoveY(box->BoxCase()->transform(), RaisedY, 0.5f);
      if (box->BoxCaseShadow()) core::KitExtensions::SetAlpha(*box->BoxCaseShadow(), 0, 0.2f);
    }
    PlaySfx(BoxSound);
    co_await engine::WaitForSeconds(0.5);
  }
  _isShowed = true;
  _currentColorId = colorId;
  if (FactoryBox* box = Box()) {
    if (const FactoryColorData* color = Color(colorId); color && box->BoxCaseSprite())
      box->BoxCaseSprite()->color = color->Color();
    if (box->BoxCase()) tween::LocalMoveY(box->BoxCase()->transform(), 0, 0.5f);
    // Delay and fade add up to 0.5 s, so the shadow is complete just as the case lands.
    if (box->BoxCaseShadow()) core::KitExtensions::SetAlpha(*box->BoxCaseShadow(), 1, 0.2f).SetDelay(0.3f);
  }
  PlaySfx(BoxSound);
  co_await engine::WaitForSeconds(0.5);
  _isAnimating = false;
}

}  // namespace factory
