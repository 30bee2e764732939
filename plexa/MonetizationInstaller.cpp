/*
 * Binds one shared MonetizationController under its own type and its interfaces.
 */
#include "plexa/MonetizationInstaller.h"

#include "plexa/MonetizationController.h"

namespace plexa {

void MonetizationInstaller::Install(di::Container& container) {
  container.BindInterfacesAndSelfTo<MonetizationController>().AsSingle();
}

}  // namespace plexa
