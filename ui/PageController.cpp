/*
 * Switches tabs by index; an index outside the list leaves every page inactive.
 */
#include "ui/PageController.h"

namespace ui {

void PageController::Select(int index) {
  for (size_t i = 0; i < _pages.size(); ++i)
    if (engine::GameObject* page = _pages[i].get()) page->SetActive(static_cast<int>(i) == index);
}

}  // namespace ui
