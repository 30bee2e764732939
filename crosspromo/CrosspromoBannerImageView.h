#pragma once
#include "engine/GameObject.h"
#include "crosspromo/AbstractCrosspromoImageView.h"

namespace plexa {

class CrosspromoBannerImageView : public AbstractCrosspromoImageView {
 public:
  AdType _adType() const override { return AdType::Banner; }
  /// Active exactly while not paused.
  void SetPauseState(bool isPaused) { gameObject().SetActive(!isPaused); }
};

}  // namespace plexa
