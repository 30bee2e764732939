/*
 * On a press, sends the linked scroll, if any, to `_pos`.
 */
#include "ui/PageScrollButton.h"

#include "ui/PageScroll.h"

namespace ui {

void PageScrollButton::ButtonAction() {
  if (PageScroll* scroll = _scroll.get()) scroll->MoveToPos(_pos, kMoveTime, [] {});
}

}  // namespace ui
