/*
 * Counts the finished cycle, then plays a timed entrance of window, voice and button, and on a
 * real close runs the action handed in at creation. The same popup may be shown and hidden several
 * times when others open above it, so counting and closing are each guarded.
 */
#include "delivery/PopupGameEnd.h"

#include <string>

#include "delivery/WindowScale.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "tween/Shortcuts.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace delivery {

void PopupGameEnd::Inject(di::Container& c) {
  PopupScreenWindow::Inject(c);
  // The action is optional; without it the popup closes and runs nothing extra.
  if (auto* close = c.TryResolve<std::function<void()>>()) Init(*close);
}

void PopupGameEnd::OnShow(Action callback) {
  // Shown again after a popup above it closed: this cycle was counted already.
  if (!_counted) {
    _counted = true;
    const int cycles = engine::PlayerPrefs::GetInt(BigCycleCountPrefs, 0) + 1;
    engine::PlayerPrefs::SetInt(BigCycleCountPrefs, cycles);
    engine::Log::Trace("cycle", "end " + std::to_string(cycles));
  }
  ui::SoundManager* sounds = _soundManager;
  // Runs after WindowDelay plus _showTime, or at once when there is no window, so the caller's
  // callback is not lost.
  auto shown = [sounds, callback = std::move(callback)] {
    if (sounds) sounds->PlayVoice(AllDeliveredVoice, "", {});
    if (callback) callback();
  };
  if (engine::GameObject* window = _window.get())
    tween::Scale(window->transform(), 1.0f, _showTime).SetEase(_showEase).SetDelay(WindowDelay).OnComplete(std::move(shown));
  else
    shown();
  for (auto& icon : _endGameCharsIcons)
    if (icon) icon->SetClientRequestState(true);
  if (engine::GameObject* button = _transitionButton.get())
    tween::Scale(button->transform(), 1.0f, 0.3f).SetEase(tween::Ease::OutBack).SetDelay(TransitionButtonDelay);
}

void PopupGameEnd::OnHide(Action callback) {
  // Hidden beneath another popup, it stays: only its close runs the close action.
  std::function<void()> close;
  if (_popupManager && _popupManager->IsClosing(this)) close = _popupCloseCallback;
  // Holds its own copies and does not use the popup, with the caller's callback running before the
  // close action.
  auto finish = [callback = std::move(callback), close = std::move(close)] {
    if (callback) callback();
    if (close) close();
  };
  ScaleWindowOut(_window.get(), _hideTime, _hideEase, std::move(finish));
}

}  // namespace delivery
