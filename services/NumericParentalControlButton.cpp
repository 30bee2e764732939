/*
 * Locks a digit button once it is tapped and hands its number to the shared gate, which judges the
 * taps together. The gate's result comes back through a subscription held while the button is
 * enabled: a failure unlocks the button for another try, a pass leaves it locked.
 */
#include "services/NumericParentalControlButton.h"

#include "di/Container.h"
#include "engine/GameObject.h"
#include "services/NumericParentalControl.h"

namespace services {

void NumericParentalControlButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _parentalControl = c.TryResolve<NumericParentalControl>();
}

void NumericParentalControlButton::OnEnable() {
  AbstractButton::OnEnable();
  if (_parentalControl)
    _result = _parentalControl->OnParentalControlResult().Subscribe([this](bool r) { ResultHandler(r); });
}

void NumericParentalControlButton::OnDisable() {
  AbstractButton::OnDisable();
  _result = {};
}

void NumericParentalControlButton::ButtonAction() {
  if (!_parentalControl) return;
  // Lock before reporting: the third tap can raise the result inside PickNumber, and a failure's
  // reset must come last.
  SetColliderState(false);
  SetPicked(true);
  _parentalControl->PickNumber(_number);
}

void NumericParentalControlButton::ResultHandler(bool result) {
  if (result) return;  // passed: the button stays disabled
  SetColliderState(true);
  SetPicked(false);
}

void NumericParentalControlButton::SetPicked(bool picked) {
  for (auto& go : _pickedObjects)
    if (auto* g = go.get()) g->SetActive(picked);
  for (auto& go : _unpickedObjects)
    if (auto* g = go.get()) g->SetActive(!picked);
}

}  // namespace services
