#pragma once
#include "engine/Object.h"
#include "kit/Label.h"
#include "ui/AbstractButton.h"

namespace delivery {

/// A currency counter; tapping it only plays the button sound.
class AbstractCurrencyView : public ui::AbstractButton {
 public:
  engine::Ref<kit::Label> _currencyLabel;

  virtual void UpdateCurrencyLabel() = 0;
};

}  // namespace delivery
