/*
 * Returns the wait multiplier fixed at compile time, 1 by default.
 */
#include "support/TimingScale.h"

#ifndef CF_TIMING_SCALE
#define CF_TIMING_SCALE 1
#endif

double TimingScale() { return CF_TIMING_SCALE; }
