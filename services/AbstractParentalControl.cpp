/*
 * Decides whether a transition runs at once or waits behind a parental gate. A held transition is
 * stored, the subclass prepares, and then the chosen mode is shown; Result later announces the
 * answer but does not run the transition itself.
 */
#include "services/AbstractParentalControl.h"

#include "core/IContentService.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "services/IParentalControlShowMode.h"
#include "services/ParentalControlSettings.h"

namespace services {

void AbstractParentalControl::Inject(di::Container& c) {
  _contentService = c.TryResolve<core::IContentService>();
  _popupShowMode = c.TryResolve<IParentalControlShowMode>(ParentalControlShowMode::Popup);
  _plexaShowMode = c.TryResolve<IParentalControlShowMode>(ParentalControlShowMode::Plexa);
}

void AbstractParentalControl::ControlTransition(std::function<void()> transition, ParentalControlShowMode showMode) {
  // Unforced Android runs the transition here. Other platforms go on to the next check, which also
  // lets unforced non-Premium builds through, so only Premium or a forced gate holds it.
  if (*ParentalControlSettings::IsParentalControlForcedOn ||
      engine::Application::platform() != engine::RuntimePlatform::Android) {
    ControlTransitionIos(std::move(transition), showMode);
    return;
  }
  if (transition) transition();
}

void AbstractParentalControl::ControlTransitionIos(std::function<void()> transition, ParentalControlShowMode showMode) {
  const bool premium = _contentService && _contentService->BuildType() == core::BuildType::Premium;
  if (!premium && !*ParentalControlSettings::IsParentalControlForcedOn) {
    if (transition) transition();
    return;
  }
  if (!transition) return;
  // Stored before the gate is shown, so Transition() already returns it when the answer comes.
  _transition = std::move(transition);
  PrepareToControl();
  // A missing PLEXA mode falls back to the popup.
  const bool plexa = showMode == ParentalControlShowMode::Plexa && _plexaShowMode;
  IParentalControlShowMode* mode = plexa ? _plexaShowMode : _popupShowMode;
  if (mode) mode->Show();
}

void AbstractParentalControl::Result(bool result) {
  engine::Log::Trace("gate", result ? "pass" : "fail");
  _onParentalControlResult.Raise(result);
}

}  // namespace services
