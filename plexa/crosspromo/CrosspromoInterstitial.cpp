/*
 * Show takes a mediation network but has an empty body.
 */
#include "plexa/crosspromo/CrosspromoInterstitial.h"

namespace plexa {

void CrosspromoInterstitial::Show(MediationNetwork) {}

}  // namespace plexa
