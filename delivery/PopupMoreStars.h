#pragma once
#include "engine/Object.h"
#include "engine/RunLocal.h"
#include "kit/Label.h"
#include "ui/PopupScreenWindow.h"

namespace delivery {

/// Tells how many stars the player has against a price.
class PopupMoreStars : public ui::PopupScreenWindow {
 public:
  /// Set by the opener before it opens the popup.
  inline static engine::RunLocal<int> Price{0};

  engine::Ref<kit::Label> _starsLabel;

 protected:
  void OnShow(Action callback) override;
};

}  // namespace delivery
