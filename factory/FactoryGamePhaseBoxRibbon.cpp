/*
 * Changes the ribbon colour while the ribbon is transparent: fade out if one shows, recolour, fade
 * in, with _isAnimating blocking other choices meanwhile.
 */
#include "factory/FactoryGamePhaseBoxRibbon.h"

#include "core/KitExtensions.h"
#include "factory/FactoryBox.h"
#include "factory/FactoryColorsDictionary.h"
#include "kit/Sprite.h"

namespace factory {

namespace {

void FadeRibbon(FactoryBox& box, float alpha) {
  if (box.BoxRibbon()) core::KitExtensions::SetAlpha(*box.BoxRibbon(), alpha, 0.2f);
  if (box.BoxRibbonLight()) core::KitExtensions::SetAlpha(*box.BoxRibbonLight(), alpha, 0.2f);
}

}  // namespace

void FactoryGamePhaseBoxRibbon::ChooseColor(int colorId) {
  if (_isAnimating || colorId == _currentColorId) return;
  ShowNextButton();
  _isAnimating = true;
  StartRoutine(ChangeRoutine(colorId));
}

engine::Routine FactoryGamePhaseBoxRibbon::ChangeRoutine(int colorId) {
  if (_isShowed) {
    if (FactoryBox* box = Box()) FadeRibbon(*box, 0);
    co_await engine::WaitForSeconds(0.2);
  }
  _isShowed = true;
  _currentColorId = colorId;
  if (FactoryBox* box = Box()) {
    if (const FactoryColorData* color = Color(colorId); color && box->BoxRibbon()) {
      const engine::Color c = color->Color();
      // Alpha 0 makes the fade-in start from nothing on the first ribbon too, when no fade-out has
      // run. Without colour data the ribbon comes back in its former colour; the light sprite is
      // faded but not recoloured.
      box->BoxRibbon()->color = engine::Color(c.r, c.g, c.b, 0);
    }
    FadeRibbon(*box, 1);
  }
  PlaySfx(RibbonSound);
  co_await engine::WaitForSeconds(0.2);
  _isAnimating = false;
}

}  // namespace factory
