/*
 * Takes the push controller from the container; the pointer stays null when none is bound.
 */
#include "services/PushRequestChecker.h"

#include "di/Container.h"
#include "services/PushController.h"

namespace services {

void PushRequestChecker::Inject(di::Container& c) { _pushController = c.TryResolve<PushController>(); }

}  // namespace services
