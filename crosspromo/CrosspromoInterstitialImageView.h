#pragma once
#include "engine/Object.h"
#include "crosspromo/AbstractCrosspromoImageView.h"
#include "tween/Tween.h"

namespace engine {
class GameObject;
}

namespace plexa {

/// A full-screen image; the close button grows in after 3 s, and then the back key works.
/// A tap reports the click and closes it.
class CrosspromoInterstitialImageView : public AbstractCrosspromoImageView {
 public:
  static constexpr float CloseButtonDelay = 3;
  static constexpr float CloseButtonGrow = 0.4f;
  /// Set on the template.
  engine::Ref<engine::GameObject> _closeButton;

  AdType _adType() const override { return AdType::Interstitial; }
  void Show(const Args& args) override;
  void Click() override;

 private:
  tween::Tween _closeTween;
};

}  // namespace plexa
