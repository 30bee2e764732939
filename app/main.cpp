/*
 * Parses the options, then prints the usage or runs the game and returns its status; bad options
 * give 2, an exception 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "app/StopSignals.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "candy-factory: %s (try --help)\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  // Comes after the early returns, so only a real run installs them.
  app::StopSignals::Install();
  try {
    return app::RunGame(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "candy-factory: %s\n", e.what());
    return 1;
  }
}
