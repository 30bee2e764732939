/*
 * Forwards a rewarded ad to its video view, together with the sprite and text for the big icon
 * screen that follows the video. With no view set, Show does nothing.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "crosspromo/AbstractAdGroupView.h"
#include "crosspromo/CrosspromoRewardedVideoView.h"

namespace plexa {

class CrosspromoRewardGroupView : public AbstractFullscreenAdGroupView {
 public:
  /// Set on the template.
  engine::Ref<CrosspromoRewardedVideoView> rewardedVideoView;

  AbstractAdSingleView* CurrentSingleView() const override { return rewardedVideoView.get(); }
  void Show(MediationNetwork network, const std::string& videoPath, std::shared_ptr<const engine::Sprite> sprite,
            const std::string& iconDesc) {
    // The view casts the third entry to a shared sprite pointer and the fourth to std::string, so
    // a change of order or type here makes any_cast throw.
    if (auto* v = rewardedVideoView.get()) v->Show({network, videoPath, std::move(sprite), iconDesc});
  }
};

}  // namespace plexa
