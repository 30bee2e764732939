/*
 * Opens the publisher page in three steps: a tap asks the parental gate, the passed gate starts a
 * connection check, and its success opens the URL. If the gate or the connection service is
 * absent, the page does not open.
 */
#include "crosspromo/PublisherButton.h"

#include "core/IDebugService.h"
#include "core/IInternetConnection.h"
#include "core/ServicesIds.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "services/IParentalControl.h"
#include "services/ParentalControlSettings.h"

namespace plexa::crosspromo {

void PublisherButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _debugService = c.TryResolve<core::IDebugService>();
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _parentalControl = c.TryResolve<services::IParentalControl>();
}

void PublisherButton::ButtonAction() {
  if (!_parentalControl) return;
  _parentalControl->ControlTransition(
      [this] {
        // Both callbacks capture this, so the button has to outlive the gate and the connection
        // check.
        if (_internetConnection)
          _internetConnection->CheckConnection([this] { InternetSuccesses(); }, {}, core::LostInternetMessage::transition);
      },
      services::ParentalControlSettings::AppParentalControlShowMode);
}

void PublisherButton::InternetSuccesses() {
  if (_debugService) _debugService->Log("Переход по ссылке на издателя", engine::Color{0, 1, 0, 1});
  engine::Application::OpenURL(core::ServicesIds::PublucherURL());
}

}  // namespace plexa::crosspromo
