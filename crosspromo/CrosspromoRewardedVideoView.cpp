/*
 * Runs a video whose close button and back key are locked by a countdown. Show starts the timer, a
 * tween lowers the value and redraws the label, and TimerDone unlocks both. Closing goes through
 * PlayerHide, which swaps the video for the big icon view, and the base Hide runs from that view's
 * hide callback.
 */
#include "crosspromo/CrosspromoRewardedVideoView.h"

#include <cmath>
#include <cstdio>

#include "canvas/Button.h"
#include "canvas/Text.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "crosspromo/CrosspromoIconGroupView.h"
#include "tween/Shortcuts.h"

namespace plexa {

float CrosspromoRewardedVideoView::_defaultVideoTimer() const { return engine::Application::isDebugBuild() ? 1.0f : 30.0f; }

void CrosspromoRewardedVideoView::Show(const Args& args) {
  AbstractCrosspromoVideoView::Show(args);
  // Both values are read only when both are present, and any_cast throws unless the stored types
  // are exactly these.
  if (args.size() > 3) {
    _sprite = std::any_cast<std::shared_ptr<const engine::Sprite>>(args[2]);
    _description = std::any_cast<std::string>(args[3]);
  }
  StartTimer(_defaultVideoTimer());
}

void CrosspromoRewardedVideoView::ShowTimer(float seconds) {
  char buf[16];
  // Rounds to whole seconds and pads to two digits, so 7.6 is shown as 08.
  std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(std::lround(seconds)));
  if (auto* label = _videoTimerLabel.get()) label->text = buf;
}

void CrosspromoRewardedVideoView::StartTimer(float seconds) {
  ShowTimer(seconds);
  if (auto* button = _closeVideoButton.get()) button->interactable = false;
  _backButtonEnabled = false;
  // A restart after a pause can find the former tween alive, and both would write
  // _currentTimerValue.
  _timerTween.Kill(false);
  _currentTimerValue = seconds;
  // Running linearly to 0 over the same number of seconds keeps the value equal to the seconds
  // left, which OnApplicationPause relies on when it subtracts real time.
  _timerTween = tween::To([this] { return _currentTimerValue; },
                                 [this](float v) {
                                   _currentTimerValue = v;
                                   ShowTimer(v);
                                 },
                                 0.0f, seconds)
                    .SetEase(tween::Ease::Linear)
                    .OnComplete([this] { TimerDone(); });
}

void CrosspromoRewardedVideoView::TimerDone() {
  _timerTween = {};
  if (auto* button = _closeVideoButton.get()) button->interactable = true;
  _backButtonEnabled = true;
  if (auto* label = _videoTimerLabel.get()) label->text = "X";
}

void CrosspromoRewardedVideoView::OnApplicationPause(bool pauseStatus) {
  // Time away counts towards the countdown, but only while the video is up.
  if (!IsShowed()) return;
  if (pauseStatus) {
    _appPauseStartTime = engine::Time::LocalNow();
    return;
  }
  const float away = std::chrono::duration<float>(engine::Time::LocalNow() - _appPauseStartTime).count();
  // With 12 s left, 5 s away restarts the countdown at 7, while 20 s away gives -8 and unlocks at
  // once. After a finished countdown the value is not above 0, so TimerDone just runs again.
  _currentTimerValue -= away;
  if (_currentTimerValue > 0) {
    StartTimer(_currentTimerValue);
  } else {
    _timerTween.Kill(false);
    TimerDone();
  }
}

void CrosspromoRewardedVideoView::PlayerHide() {
  AbstractCrosspromoVideoView::PlayerHide();
  // Stops the countdown so that TimerDone cannot run while the icon view is up.
  _timerTween.Kill(false);
  _timerTween = {};
  gameObject().SetActive(false);
  if (!_adsViewController) return;
  // Both callbacks capture this, so the view must stay alive, though inactive, until the icon view
  // is done with them. A click on the icon is reported through this ad's own Click.
  _adsViewController->IconGroupView().Show(
      _sprite, _description, [this] { Click(); },
      [this] {
        AbstractAdTypeSingleView::Hide();  // deactivate, refresh the block, hide event
      });
}

}  // namespace plexa
