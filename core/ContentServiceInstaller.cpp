/*
 * Chooses which content service the container creates, from the build type. Each path binds
 * exactly one, so code asking for the shared interface gets a single implementation.
 */
#include "core/ContentServiceInstaller.h"

#include "core/AdsOnlyContentService.h"
#include "core/FreemiumContentService.h"
#include "core/PremiumContentService.h"
#include "di/Container.h"

namespace core {

void ContentServiceInstaller::InstallBindings(di::Container& container, core::BuildType type) {
  switch (type) {
    case BuildType::Premium:
      container.BindInterfacesAndSelfTo<PremiumContentService>().AsSingle().NonLazy();
      return;
    case BuildType::AdsOnly:
      container.BindInterfacesAndSelfTo<AdsOnlyContentService>().AsSingle().NonLazy();
      return;
    case BuildType::Freemium:
      // Leaves the switch for the Freemium binding below, which is also the fallback.
      break;
  }
  container.BindInterfacesAndSelfTo<FreemiumContentService>().AsSingle().NonLazy();
}

}  // namespace core
