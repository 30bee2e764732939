/*
 * Show accepts a mediation network, ignores it and does nothing.
 */
#include "plexa/crosspromo/CrosspromoBanner.h"

namespace plexa {

void CrosspromoBanner::Show(MediationNetwork) {}

}  // namespace plexa
