/*
 * Shows the full-screen image with a close button that appears late, and closes the view on a tap.
 */
#include "crosspromo/CrosspromoInterstitialImageView.h"

#include "engine/GameObject.h"
#include "tween/Shortcuts.h"
#include "tween/Tween.h"

namespace plexa {

void CrosspromoInterstitialImageView::Show(const Args& args) {
  AbstractCrosspromoImageView::Show(args);
  engine::GameObject* button = _closeButton.get();
  if (!button) return;
  // A tween from an earlier showing may still run, and two of them would drive the same scale.
  _closeTween.Kill(false);
  button->transform().SetLocalScale({0, 0, 0});
  // The back key is enabled after 3.4 s: the 3 s delay plus 0.4 s of growth.
  _closeTween = tween::Scale(button->transform(), 1.0f, CloseButtonGrow)
      .SetEase(tween::Ease::OutBack)
      .SetDelay(CloseButtonDelay)
      .OnComplete([this] { _backButtonEnabled = true; });
}

void CrosspromoInterstitialImageView::Click() {
  AbstractCrosspromoImageView::Click();
  Hide();
}

}  // namespace plexa
