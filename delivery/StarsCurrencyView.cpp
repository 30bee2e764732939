/*
 * Keeps the stars label current while the view is enabled: OnEnable subscribes to count changes
 * and OnDisable disconnects, so the callback does not reach a disabled view.
 */
#include "delivery/StarsCurrencyView.h"

#include <string>

#include "delivery/CurrencyController.h"
#include "engine/World.h"
#include "tween/Shortcuts.h"

namespace delivery {

void StarsCurrencyView::OnEnable() {
  AbstractCurrencyView::OnEnable();
  _change = CurrencyController::OnStarsCountChange().Subscribe([this] { UpdateCurrencyLabelAnim(); });
}

void StarsCurrencyView::OnDisable() {
  AbstractCurrencyView::OnDisable();
  _change.Disconnect();
}

void StarsCurrencyView::UpdateCurrencyLabel() {
  if (kit::Label* label = _currencyLabel.get()) label->text = std::to_string(CurrencyController::Stars());
}

void StarsCurrencyView::UpdateCurrencyLabelAnim() {
  // Stops an earlier bump so it does not compete with the new one.
  tween::Kill(transform());
  tween::Scale(transform(), 1.2f, 0.1f).SetLoops(2, tween::LoopType::Yoyo);
  UpdateCurrencyLabel();
}

}  // namespace delivery
