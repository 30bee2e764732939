/*
 * Gives the ribbon and pattern sprites their fixed drawing order, skipping a part that is unset.
 */
#include "factory/CakeboxController.h"

#include "kit/Sprite.h"

namespace factory {

void CakeboxController::SetOrderingInLayers() {
  if (kit::Sprite* ribbon = _ribbon.get()) ribbon->sortingOrder = RibbonSortingOrder;
  if (kit::Sprite* pattern = _pattern.get()) pattern->sortingOrder = PatternSortingOrder;
}

}  // namespace factory
