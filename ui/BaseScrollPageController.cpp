/*
 * Moves the active mark by remembering the last dot lit, so a change touches two dots at most.
 */
#include "ui/BaseScrollPageController.h"

#include "ui/BaseScrollPage.h"

namespace ui {

void BaseScrollPageController::RefreshPageState(int index) {
  // Switching off comes first, so selecting the same index again still ends with its dot lit.
  if (BaseScrollPage* previous = _currentActivePage.get()) previous->SetState(false);
  _currentActivePage.reset();
  if (index < 0 || index >= static_cast<int>(_pages.size())) return;
  _currentActivePage = _pages[static_cast<size_t>(index)];
  if (BaseScrollPage* current = _currentActivePage.get()) current->SetState(true);
}

}  // namespace ui
