/*
 * Raises the chosen colour to listeners with the next-step button's collider already off, then
 * restores it by a delayed call.
 */
#include "factory/FactoryGamePanelColor.h"

namespace factory {

void FactoryGamePanelColor::ChooseColor(int colorId) {
  if (auto* button = _nextBtn.get()) button->SetColliderEnable(false);
  _onChooseColor.Raise(colorId);
  Invoke("YiledColliderOn", 0.5f, [this] {
    if (auto* button = _nextBtn.get()) button->SetColliderEnable(true);
  });
}

}  // namespace factory
