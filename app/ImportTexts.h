#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace app {

/// The command line of `import-texts`.
struct ImportTextsOptions {
  std::filesystem::path resourcesDir;  // empty: the resources folder the game would find
  std::string host;                    // empty: the spreadsheet service's own
  bool help = false;
};

/// Parses the arguments (without the program name). On a bad one, returns nothing and sets `error`.
std::optional<ImportTextsOptions> ParseImportTextsOptions(const std::vector<std::string>& args, std::string& error);

std::string ImportTextsUsage();

/// Downloads the base sheet and then the app sheet of the connection settings and replaces
/// "Localization/Text/{code}.json" of every language with a column. Every sheet is fetched
/// and checked before anything is written, and the files are replaced all or none: on any
/// failure (a cell holding an object or array, a file that cannot be replaced) no language
/// file changes. Returns the exit
/// status: 0 with one line per file written on `out`, 1 with the reason on `err`.
int RunImportTexts(const ImportTextsOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
