/*
 * Forwards an interstitial to its image view, packing the network and then the sprite into the
 * argument list. With no image view set, Show does nothing and the current view is null.
 */
#pragma once
#include <memory>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "crosspromo/AbstractAdGroupView.h"
#include "crosspromo/CrosspromoInterstitialImageView.h"

namespace plexa {

class CrosspromoInterstitialGroupView : public AbstractFullscreenAdGroupView {
 public:
  /// Set on the template.
  engine::Ref<CrosspromoInterstitialImageView> interstitialImageView;

  AbstractAdSingleView* CurrentSingleView() const override { return interstitialImageView.get(); }
  void Show(MediationNetwork network, std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* v = interstitialImageView.get()) v->Show({network, std::move(sprite)});
  }
};

}  // namespace plexa
