/*
 * Picks which parental gate to show. The math gate needs both its service and the ads view
 * controller; without either one the popup is used, and if that is unbound too, Show does nothing.
 */
#include "plexa/crosspromo/PlexaParentalControl.h"

#include "di/Container.h"
#include "plexa/crosspromo/CrosspromoAdsViewController.h"
#include "services/MathParentalControl.h"
#include "services/ParentalControlShowMode.h"

namespace plexa {

void PlexaParentalControl::Inject(di::Container& c) {
  _crosspromoAdsViewController = c.TryResolve<CrosspromoAdsViewController>();
  _popup = c.TryResolve<services::IParentalControlShowMode>(services::ParentalControlShowMode::Popup);
  // Only the presence of the service matters here, so no pointer is kept.
  _mathGate = c.TryResolve<services::MathParentalControl>() != nullptr;
}

void PlexaParentalControl::Show() {
  if (_mathGate && _crosspromoAdsViewController)
    _crosspromoAdsViewController->ShowPlexaParentControl();
  else if (_popup)
    _popup->Show();
}

}  // namespace plexa
