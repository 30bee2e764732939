/*
 * Keeps a scroll area's lengths in step with a list, recalculating each time the list reports a
 * rebuild. The subscription lasts only from enable to disable.
 */
#include "ui/PopupSettingsScrollAutosize.h"

#include <cmath>

namespace ui {

void PopupSettingsScrollAutosize::OnEnable() {
  PopupScreenFullscreen::OnEnable();
  if (auto* f = _listFormater.get()) _rebuild = f->OnRebuild().Subscribe([this] { RebuildScroll(); });
}

void PopupSettingsScrollAutosize::OnDisable() {
  _rebuild.Disconnect();
  PopupScreenFullscreen::OnDisable();
}

void PopupSettingsScrollAutosize::RebuildScroll() {
  auto* area = _scrollableArea.get();
  auto* list = _listFormater.get();
  if (!area || !list) return;
  // The sign of the height is dropped and one unit added: -12 gives 13.
  area->SetContentLength(std::fabs(list->Height()) + 1);
  // Borders at y 4 and -6 give a visible length of 10; if either is missing, the length stays as
  // it was.
  if (_upperScrollBorder && _lowerScrollBorder)
    area->SetVisibleAreaLength(_upperScrollBorder->transform().position().y -
                               _lowerScrollBorder->transform().position().y);
}

}  // namespace ui
