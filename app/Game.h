#pragma once
#include "app/Options.h"

namespace app {

/// Sets the device up from the options, builds the project container, opens the first
/// scene and runs the frame loop. Returns the process exit status.
int RunGame(const Options& options);

}  // namespace app
