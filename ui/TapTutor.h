#pragma once
#include "ui/AbstractTutor.h"
#include "ui/TapTutorialObjectSettings.h"

namespace ui {

/// A hand that fades in, presses twice, fades out and rests, over and over.
class TapTutor : public AbstractTutor<TapTutorialObjectSettings> {
 public:
  void Show(const TapTutorialObjectSettings& settings) override;
  void Hide() override;
};

}  // namespace ui
