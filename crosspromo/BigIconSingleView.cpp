/*
 * Runs the gift screen from wrapped to opened. Manual and timed taps go through one counter, and
 * the third starts the opening animation. The promotion's click callback is reachable only after
 * that animation reports completion.
 */
#include "crosspromo/BigIconSingleView.h"

#include "canvas/Button.h"
#include "canvas/Image.h"
#include "canvas/Text.h"
#include "crosspromo/CrosspromoBigIconShowAnimation.h"

namespace plexa {

void BigIconSingleView::Show(const Args& args) {
  // With fewer than four arguments the earlier content and callbacks stay. The casts need exactly
  // these types, or std::any_cast throws.
  if (args.size() > 3) {
    if (auto* image = _image.get()) image->runtimeSprite = std::any_cast<std::shared_ptr<const engine::Sprite>>(args[0]);
    if (auto* label = _label.get()) label->text = std::any_cast<std::string>(args[1]);
    _clickCallback = std::any_cast<std::function<void()>>(args[2]);
    _closeCallback = std::any_cast<std::function<void()>>(args[3]);
  }
  if (auto* button = _button.get()) button->interactable = true;
  _opened = false;
  _clickCounter = 0;
  if (auto* a = _animation.get()) a->Reset();
  // Timers from an earlier showing must not count towards this one.
  _autoTaps.Kill(false);
  _autoTaps = tween::Sequence::Create()
                  .InsertCallback(3.0f, [this] { OpenGiftClick(); })
                  .InsertCallback(3.5f, [this] { OpenGiftClick(); })
                  .InsertCallback(4.0f, [this] { OpenGiftClick(); });
  AbstractAdSingleView::Show(args);
}

void BigIconSingleView::OpenGiftClick() {
  // Late timers end here: after two manual taps, the one at 3.0 s opens the gift and those at 3.5
  // and 4.0 s do nothing.
  if (_clickCounter >= 3) return;
  ++_clickCounter;
  CrosspromoBigIconShowAnimation* a = _animation.get();
  if (_clickCounter < 3) {
    if (a) a->GiftReact();
    return;
  }
  // The button stays off during the opening, so an extra tap cannot reach the click callback
  // early.
  if (auto* button = _button.get()) button->interactable = false;
  _backButtonEnabled = true;
  auto opened = [this] {
    _opened = true;
    if (auto* button = _button.get()) button->interactable = true;
  };
  if (a)
    a->GiftOpen(opened);
  else
    opened();
}

void BigIconSingleView::Click() {
  if (!_opened) {
    OpenGiftClick();
    return;
  }
  if (_clickCallback) _clickCallback();
}

void BigIconSingleView::Hide() {
  _autoTaps.Kill(false);
  AbstractAdSingleView::Hide();
  if (auto* image = _image.get()) image->runtimeSprite.reset();
}

void BigIconSingleView::CloseClick() {
  Hide();
  // Runs a copy, so the callback may replace the stored one while it is executing.
  if (auto close = _closeCallback) close();
}

}  // namespace plexa
