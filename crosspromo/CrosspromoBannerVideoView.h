#pragma once
#include "crosspromo/AbstractCrosspromoVideoView.h"

namespace plexa {

/// A video banner keeps its last picture when the video ends.
class CrosspromoBannerVideoView : public AbstractCrosspromoVideoView {
 public:
  AdType _adType() const override { return AdType::Banner; }
  void Hide() override {
    PlayerHide();
    AbstractCrosspromoVideoView::Hide();
  }
  void EndVideoHandler(engine::VideoPlayer&) override {}
  /// Hides the picture while paused; the player itself goes on.
  void SetPauseState(bool isPaused);
};

}  // namespace plexa
