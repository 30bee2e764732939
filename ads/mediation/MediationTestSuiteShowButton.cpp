/*
 * Opens the mediation test screen on activation, resolving it from the container each time and
 * doing nothing when none is found.
 */
#include "ads/mediation/MediationTestSuiteShowButton.h"

#include "ads/mediation/MediationTestSuiteController.h"
#include "di/Container.h"

namespace ads::mediation {

void MediationTestSuiteShowButton::Inject(di::Container& c) { _container = &c; }

void MediationTestSuiteShowButton::Activation() {
  if (auto* screen = _container ? _container->TryResolve<MediationTestSuiteController>() : nullptr) screen->Show();
}

}  // namespace ads::mediation
