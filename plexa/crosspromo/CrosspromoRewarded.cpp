/*
 * Show ignores the network it is given and does nothing.
 */
#include "plexa/crosspromo/CrosspromoRewarded.h"

namespace plexa {

void CrosspromoRewarded::Show(MediationNetwork) {}

}  // namespace plexa
