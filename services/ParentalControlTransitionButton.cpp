/*
 * Keeps the go-on button locked from Start until the gate reports a pass, swapping the locked and
 * unlocked objects along with the collider. The pass alone opens nothing: the pending transition
 * runs when the player taps here. With no numeric gate there is no subscription, so the button
 * stays locked after Start.
 */
#include "services/ParentalControlTransitionButton.h"

#include "di/Container.h"
#include "engine/GameObject.h"
#include "services/NumericParentalControl.h"
#include "ui/PopupManager.h"

namespace services {

void ParentalControlTransitionButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _parentalControl = c.TryResolve<NumericParentalControl>();
  _popupManager = c.TryResolve<ui::PopupManager>();
}

void ParentalControlTransitionButton::OnEnable() {
  AbstractButton::OnEnable();
  if (_parentalControl)
    _result = _parentalControl->OnParentalControlResult().Subscribe([this](bool r) { SetState(r); });
}

void ParentalControlTransitionButton::OnDisable() {
  AbstractButton::OnDisable();
  _result = {};
}

void ParentalControlTransitionButton::Start() { SetState(false); }

void ParentalControlTransitionButton::SetState(bool unlocked) {
  SetColliderState(unlocked);
  for (auto& go : _unlockedObjects)
    if (auto* g = go.get()) g->SetActive(unlocked);
  for (auto& go : _lockedObjects)
    if (auto* g = go.get()) g->SetActive(!unlocked);
}

void ParentalControlTransitionButton::ButtonAction() {
  // An empty transition is skipped and the popup still closes.
  if (_parentalControl && _parentalControl->Transition()) _parentalControl->Transition()();
  if (_popupManager) _popupManager->ClosePopup();
}

}  // namespace services
