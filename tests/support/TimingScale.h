#pragma once

/// How many times longer than on a plain build a test waits on the wall clock (sockets, other
/// processes): sanitized builds answer several times slower, so their presets enlarge it.
double TimingScale();

/// `seconds` of the wall clock, enlarged by the build's timing scale.
inline double ScaledSeconds(double seconds) { return seconds * TimingScale(); }
