/*
 * Parses the arguments, then prints the usage or runs the import. The exit status is 2 for bad
 * arguments, 1 for an exception, 0 for help, and otherwise whatever RunImportTexts returns.
 */
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/ImportTexts.h"

// The maintainer's command: replaces the language files with the texts of the spreadsheets.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseImportTextsOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "import-texts: %s (try --help)\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::ImportTextsUsage().c_str(), stdout);
    return 0;
  }
  try {
    return app::RunImportTexts(*options, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "import-texts: %s\n", e.what());
    return 1;
  }
}
