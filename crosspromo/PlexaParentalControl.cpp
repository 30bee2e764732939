#include "crosspromo/PlexaParentalControl.h"

#include "di/Container.h"
#include "engine/Log.h"
#include "crosspromo/CrosspromoAdsViewController.h"
#include "services/MathParentalControl.h"
#include "services/ParentalControlShowMode.h"

namespace plexa {

void PlexaParentalControl::Inject(di::Container& c) { _container = &c; }

void PlexaParentalControl::Show() {
  // Resolved at the first show: the ad view's own gate buttons reach the gate, which reaches
  // this mode, while the view is still being made.
  if (_container) {
    _crosspromoAdsViewController = _container->TryResolve<CrosspromoAdsViewController>();
    _popup = _container->TryResolve<services::IParentalControlShowMode>(services::ParentalControlShowMode::Popup);
    _mathGate = _container->TryResolve<services::MathParentalControl>() != nullptr;
    _container = nullptr;
  }
  if (_mathGate && _crosspromoAdsViewController) {
    engine::Log::Trace("gate", "show Plexa");
    _crosspromoAdsViewController->ShowPlexaParentControl();
  } else if (_popup) {
    _popup->Show();
  }
}

}  // namespace plexa
