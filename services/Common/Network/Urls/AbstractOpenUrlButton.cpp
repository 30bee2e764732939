/*
 * Opens a web address after the parental gate and the connection check, and inverts the label's
 * colour for the press. Awake has to store the normal colour first, since both the inversion and
 * Released work from it.
 */
#include "services/Common/Network/Urls/AbstractOpenUrlButton.h"

#include "core/IInternetConnection.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "kit/Label.h"
#include "services/IParentalControl.h"
#include "services/ParentalControlSettings.h"

namespace services::Common::Network::Urls {

void AbstractOpenUrlButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _internetConnection = c.TryResolve<core::IInternetConnection>();
  _parentalControl = c.TryResolve<IParentalControl>();
}

void AbstractOpenUrlButton::Awake() {
  AbstractButton::Awake();
  if (auto* label = _tmp.get()) _startColor = label->color;
}

void AbstractOpenUrlButton::ButtonAction() {
  // Each colour channel becomes 1 minus its value, so red 0.2 turns into 0.8, while alpha is set
  // to 1. This comes before the gate, so the label reacts even if no link opens.
  if (auto* label = _tmp.get()) label->color = engine::Color{1 - _startColor.r, 1 - _startColor.g, 1 - _startColor.b, 1};
  if (!_parentalControl) return;
  _parentalControl->ControlTransition(
      [this] {
        if (_internetConnection)
          _internetConnection->CheckConnection([this] { InternetSuccesses(); }, [this] { InternetFailed(); },
                                               _lostInternetMessage);
      },
      ParentalControlSettings::AppParentalControlShowMode);
}

// The address is asked for here, at opening time, not at the press.
void AbstractOpenUrlButton::InternetSuccesses() { engine::Application::OpenURL(_transitionUrl()); }

void AbstractOpenUrlButton::Released() {
  if (auto* label = _tmp.get()) label->color = _startColor;
}

}  // namespace services::Common::Network::Urls
