/*
 * Moves one window object between a hidden and a shown position, with an optional sound at the
 * start of each move. Awake places the window at the hidden position, and both directions then go
 * through Slide, which reports the end to the caller.
 */
#include "ui/PopupScreenWindow.h"

#include "di/Container.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace ui {

void PopupScreenWindow::Inject(di::Container& c) {
  AbstractPopupScreen::Inject(c);
  _soundManager = c.TryResolve<SoundManager>();
}

void PopupScreenWindow::Awake() {
  if (engine::GameObject* w = _window.get()) w->transform().SetLocalPosition(_hiddenPos);
}

void PopupScreenWindow::OnShow(Action callback) {
  // A sound needs both its flag and a resolved manager; otherwise the slide runs silently.
  if (_isShowSound && _soundManager) _soundManager->PlaySfx(ShowSound);
  Slide(_showedPos, _showTime, _showEase, std::move(callback));
}

void PopupScreenWindow::OnHide(Action callback) {
  if (_isHideSound && _soundManager) _soundManager->PlaySfx(HideSound);
  Slide(_hiddenPos, _hideTime, _hideEase, std::move(callback));
}

void PopupScreenWindow::Slide(engine::Vector3 to, float time, const tween::EaseFn& ease, Action callback) {
  engine::GameObject* w = _window.get();
  if (!w) {
    // Nothing to slide: the animation has ended at once.
    if (callback) callback();
    return;
  }
  tween::LocalMove(w->transform(), to, time).SetEase(ease).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

}  // namespace ui
