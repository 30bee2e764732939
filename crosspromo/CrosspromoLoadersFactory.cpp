/*
 * Creates the loaders through the container and hands their ownership to the caller. Inject must
 * have run first, because the container pointer is used unchecked.
 */
#include "crosspromo/CrosspromoLoadersFactory.h"

#include "di/Container.h"
#include "crosspromo/AppInfosLoader.h"
#include "crosspromo/ResourcesLoader.h"

namespace plexa {

std::unique_ptr<AppInfosLoader> CrosspromoLoadersFactory::CreateAppInfosLoader() {
  return _container->Instantiate<AppInfosLoader>();
}

std::unique_ptr<ResourcesLoader> CrosspromoLoadersFactory::CreateResourcesLoader() {
  return _container->Instantiate<ResourcesLoader>();
}

}  // namespace plexa
