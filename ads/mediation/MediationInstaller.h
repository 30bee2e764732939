#pragma once
#include "ads/mediation/MediationAdBehavior.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationFactory.h"
#include "ads/mediation/MediationManualLoader.h"
#include "di/Container.h"

namespace ads::mediation {

/// The mediation's bindings, as the services SDK's installer makes them in its mediation step.
struct MediationInstaller {
  static void Install(di::Container& c) {
    c.BindInterfacesAndSelfTo<MediationController>().FromNewComponentOnNewGameObject("MediationController").AsSingle();
    c.BindInterfacesAndSelfTo<MediationFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<MediationAdBehavior>().FromNewComponentOnNewGameObject("MediationAdBehavior").AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<MediationManualLoader>().AsSingle();
  }
};

}  // namespace ads::mediation
