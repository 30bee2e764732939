#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "crosspromo/AbstractCrosspromoVideoView.h"
#include "tween/Tween.h"

namespace canvas {
class Button;
class Text;
}  // namespace canvas

namespace plexa {

/// A full-screen video with a countdown before it may be closed; when it ends or is closed
/// the big icon view follows, and the rewarded ad ends only when that view closes.
class CrosspromoRewardedVideoView : public AbstractCrosspromoVideoView {
 public:
  /// Set on the template.
  engine::Ref<canvas::Button> _closeVideoButton;
  engine::Ref<canvas::Text> _videoTimerLabel;

  AdType _adType() const override { return AdType::Rewarded; }
  /// 30 s; 1 s in a debug build.
  float _defaultVideoTimer() const;
  /// args[2] the big icon sprite, args[3] its text.
  void Show(const Args& args) override;
  void BackButtonAction() override { PlayerHide(); }
  void PlayerHide() override;
  void SkipRewardButtonClick() { PlayerHide(); }
  void OnApplicationPause(bool pauseStatus) override;

 private:
  void StartTimer(float seconds);
  void TimerDone();
  void ShowTimer(float seconds);

  tween::Tween _timerTween;
  float _currentTimerValue = 0;
  std::chrono::system_clock::time_point _appPauseStartTime;
  std::shared_ptr<const engine::Sprite> _sprite;
  std::string _description;
};

}  // namespace plexa
