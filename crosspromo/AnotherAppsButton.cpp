/*
 * Opens the publisher page after two gates in turn: the parental control is given the first
 * callback, and the connection check started there is given Transition. Without a parental control
 * a press does nothing.
 */
#include "crosspromo/AnotherAppsButton.h"

#include "core/IDebugService.h"
#include "core/IInternetConnection.h"
#include "core/ServicesIds.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "services/IParentalControl.h"
#include "services/ParentalControlSettings.h"

namespace plexa::crosspromo {

void AnotherAppsButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _debugService = c.TryResolve<core::IDebugService>();
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _parentalControl = c.TryResolve<services::IParentalControl>();
}

void AnotherAppsButton::ButtonAction() {
  if (!_parentalControl) return;
  _parentalControl->ControlTransition(
      [this] {
        // The connection is checked after the parental gate, so its state is current when the page
        // is about to open.
        if (_internetConnection)
          _internetConnection->CheckConnection([this] { Transition(); }, {}, core::LostInternetMessage::transition);
      },
      services::ParentalControlSettings::AppParentalControlShowMode);
}

void AnotherAppsButton::Transition() {
  if (_debugService) _debugService->Log("Open other apps url", engine::Color{0, 1, 0, 1});
  // On a platform other than these two the press ends with the log line.
  const auto platform = engine::Application::platform();
  if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
    engine::Application::OpenURL(core::ServicesIds::PublucherURL());
}

}  // namespace plexa::crosspromo
