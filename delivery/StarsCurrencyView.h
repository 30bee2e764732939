#pragma once
#include "delivery/AbstractCurrencyView.h"
#include "engine/Event.h"
#include "tween/Tween.h"

namespace delivery {

/// The stars counter: shows the displayed count and bumps at every change.
class StarsCurrencyView : public AbstractCurrencyView {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { UpdateCurrencyLabel(); }

  void UpdateCurrencyLabel() override;
  void UpdateCurrencyLabelAnim();

 private:
  engine::Connection _change;
};

}  // namespace delivery
