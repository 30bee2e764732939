/*
 * Sends a tap through the parental gate, then the connection check, and opens the address once
 * both let it pass. Without a gate the tap is dropped; without a connection checker it ends after
 * the gate.
 */
#include "services/OpenUrlButton.h"

#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "services/IParentalControl.h"

namespace services {

void OpenUrlButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _parentalControl = c.TryResolve<IParentalControl>();
  _internetConnection = c.TryResolve<core::IInternetConnection>();
}

void OpenUrlButton::ButtonAction() {
  if (!_parentalControl) return;
  _parentalControl->ControlTransition(
      [this] {
        if (_internetConnection) _internetConnection->CheckConnection([this] { Transition(); }, {}, core::LostInternetMessage::none);
      },
      ParentalControlShowMode::Plexa);
}

void OpenUrlButton::Transition() { engine::Application::OpenURL(_url); }

}  // namespace services
