/*
 * Stores the in-app review switch first, then binds a single RateController, under its interfaces
 * and itself, on a new game object.
 */
#include "services/RateInstaller.h"

#include "di/Container.h"
#include "services/RateController.h"

namespace services {

void RateInstaller::Install(di::Container& c, bool googleInappReviewActive) {
  *RateController::GoogleInappReviewActive = googleInappReviewActive;
  c.BindInterfacesAndSelfTo<RateController>().FromNewComponentOnNewGameObject("RateController").AsSingle();
}

}  // namespace services
