/*
 * Reveals the earned stars one after another, after a pause for the popup's entrance.
 */
#include "delivery/PopupGameEndStars.h"

#include <algorithm>

#include "core/KitExtensions.h"
#include "tween/Shortcuts.h"

namespace delivery {

void PopupGameEndStars::ShowStars(int starCount) { StartRoutine(ShowStarsRoutine(starCount)); }

engine::Routine PopupGameEndStars::ShowStarsRoutine(int starCount) {
  co_await engine::WaitForSeconds(1.7f);
  // The floor of 0.2 keeps the fade at 0.1 or more.
  _showtime = std::max(_showtime, 0.2f);
  const int count = std::clamp(starCount, 0, static_cast<int>(_stars.size()));
  const float fade = _showtime - 0.1f;
  for (int i = 0; i < count; ++i) {
    if (kit::Sprite* star = _stars[static_cast<size_t>(i)].get()) {
      tween::Scale(star->transform(), 1.0f, _showtime).SetEase(tween::Ease::InQuart);
      core::KitExtensions::SetAlpha(*star, 1, fade);
    }
    // With _showtime 0.5 the next star starts after 0.4 s, overlapping the last; an unset slot
    // still takes its turn.
    co_await engine::WaitForSeconds(fade);
  }
}

}  // namespace delivery
