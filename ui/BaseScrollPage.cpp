/*
 * Colours a dot's sprite from the two colours held by its controller; if either reference is
 * empty, the sprite keeps its colour.
 */
#include "ui/BaseScrollPage.h"

#include "kit/Sprite.h"
#include "ui/BaseScrollPageController.h"

namespace ui {

void BaseScrollPage::SetState(bool state) {
  kit::Sprite* sprite = _sprite.get();
  BaseScrollPageController* controller = _scrollPageController.get();
  if (!sprite || !controller) return;
  sprite->color = state ? controller->ActivePageColor : controller->UnactivePageColor;
}

}  // namespace ui
