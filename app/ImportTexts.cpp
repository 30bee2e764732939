/*
 * Turns one or two downloaded spreadsheets into one JSON text file per language. RunImportTexts
 * sets up a small engine world, and Download steps it until the loader answers. ReadSheet then
 * checks the raw table and turns it into SheetTexts, Merge lays the app sheet over the base sheet,
 * and LanguageFileJson renders one language at a time. The rendered files stay in memory until
 * ReplaceFiles gets them in a single call. Trouble found along the way is thrown as a Failure,
 * which RunImportTexts turns into a message and exit status 1.
 */
#include "app/ImportTexts.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/ReplaceFiles.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "net/Web.h"
#include "ui/Errors.h"
#include "ui/LocalizationConnectionSettings.h"
#include "ui/LocalizationConsts.h"
#include "ui/LocalizationLanguagesSettings.h"
#include "ui/SpreadsheetLoader.h"

namespace app {
namespace fs = std::filesystem;

namespace {

// Compared exactly, so a column headed "key" does not count as the key column.
constexpr const char* kKeyColumn = "Key";
// The loader's own time-out ends every download well before this.
constexpr double kWallLimitSeconds = 120.0;

// Adds nothing to Behaviour: it gives the loader's routine a component in the scene to run on.
class ImportRunner : public engine::Behaviour {};

// Thrown for trouble the user can be told about. RunImportTexts catches this type alone, so other
// exceptions have to be converted first, as the settings read does.
struct Failure {
  std::string reason;
};

/// The texts of one sheet: keys in sheet order, each with its text per language.
struct SheetTexts {
  // Each key stands here once, even if its row has no text; it then has an empty map in texts, so
  // texts.at(key) works for every listed key.
  std::vector<std::string> keys;
  std::map<std::string, std::map<std::string, std::string>> texts;  // key -> code -> text
  // In column order. One file is written per entry, even when no key has a text in that language.
  std::vector<std::string> languages;                                // codes with a column
};

// A column as the sheet names it: A to Z, then AA, AB...
std::string ColumnName(size_t index) {
  std::string name;
  // There is no zero digit in this numbering, hence the n - 1 at each step. Index 27 gives n = 28:
  // 27 % 26 = 1 is 'B', then n = 27 / 26 = 1 gives 'A' in front, so "AB".
  for (size_t n = index + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
  return name;
}

// Works in two passes: the header labels settle which column holds what, then each row is read
// through that mapping. Columns that were skipped in the first pass are not looked at in the
// second.
SheetTexts ReadSheet(const std::string& sheetName, const ui::Spreadsheet& sheet, const std::set<std::string>& codes,
                     std::ostream& err) {
  const auto& cols = sheet.table().cols();
  // Minus one means not found yet; 0 is a valid position, so it cannot serve as the mark.
  int keyColumn = -1;
  std::map<int, std::string> languageColumns;
  SheetTexts out;
  for (size_t i = 0; i < cols.size(); ++i) {
    const std::string& label = cols[i].label();
    if (label == kKeyColumn) {
      if (keyColumn >= 0) throw Failure{"sheet \"" + sheetName + "\" has two \"Key\" columns"};
      keyColumn = static_cast<int>(i);
    } else if (codes.contains(label)) {
      // Only a code of the language settings names a file, so a label can never steer a path.
      for (const auto& [at, code] : languageColumns)
        if (code == label) throw Failure{"sheet \"" + sheetName + "\" has two \"" + label + "\" columns"};
      languageColumns[static_cast<int>(i)] = label;
      out.languages.push_back(label);
    } else {
      err << "import-texts: warning: column \"" << label << "\" of sheet \"" << sheetName
          << "\" is neither \"Key\" nor a language of the settings; skipped\n";
    }
  }
  if (keyColumn < 0) throw Failure{"sheet \"" + sheetName + "\" has no \"Key\" column"};
  if (languageColumns.empty()) throw Failure{"sheet \"" + sheetName + "\" has no column for a language of the settings"};

  const auto& rows = sheet.table().rows();
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto& cells = rows[r].c();
    // A row may have fewer cells than the header, and a cell may be absent; both read as an empty
    // text.
    auto text = [&](int column) -> std::string {
      if (column >= static_cast<int>(cells.size()) || !cells[static_cast<size_t>(column)]) return {};
      // For the message below, r = 0 is row 2, because the header takes row 1.
      const ui::Cell& cell = *cells[static_cast<size_t>(column)];
      // Its JSON text would pass for a translation: the export is broken, not the text.
      // Rows count as the sheet shows them, its header row first.
      if (cell.nested())
        throw Failure{"sheet \"" + sheetName + "\", row " + std::to_string(r + 2) + ", column " +
                      ColumnName(static_cast<size_t>(column)) + " (\"" + cols[static_cast<size_t>(column)].label() +
                      "\"): the cell holds a JSON object or array, not a text"};
      return cell.v();
    };
    // The key is read first, so in a row without one the language cells are not examined, not even
    // for nested values.
    std::string key = text(keyColumn);
    if (key.empty()) continue;  // a blank row
    if (out.texts.contains(key)) throw Failure{"sheet \"" + sheetName + "\" has the key \"" + key + "\" twice"};
    out.keys.push_back(key);
    auto& perLanguage = out.texts[key];
    for (const auto& [column, code] : languageColumns) {
      std::string value = text(column);
      // An empty cell leaves no entry. Merge and LanguageFileJson rely on this: a missing entry is
      // their only sign of a missing text.
      if (!value.empty()) perLanguage[code] = std::move(value);
    }
  }
  return out;
}

/// The app sheet's rows override the base sheet's; new keys follow in the app sheet's order.
void Merge(SheetTexts& into, const SheetTexts& over) {
  // Languages that only the app sheet has go to the end; base keys without an app row have no text
  // in them.
  for (const std::string& code : over.languages)
    if (std::find(into.languages.begin(), into.languages.end(), code) == into.languages.end())
      into.languages.push_back(code);
  for (const std::string& key : over.keys) {
    if (!into.texts.contains(key)) {
      into.keys.push_back(key);
      // A new key takes the app row whole, so it has no text in languages that only the base sheet
      // has.
      into.texts[key] = over.texts.at(key);
      continue;
    }
    // Suppose the base row has en "Play" and de "Spielen", and the app sheet has an en column but
    // no de column. An app cell "Go" replaces the en text, an empty app cell removes it, and de
    // stays "Spielen" either way.
    auto& texts = into.texts[key];
    // A column of the app sheet decides for its language, also where its cell is empty.
    for (const std::string& code : over.languages) {
      auto it = over.texts.at(key).find(code);
      if (it == over.texts.at(key).end())
        texts.erase(code);
      else
        texts[code] = it->second;
    }
  }
}

// Sets count to the number of texts put in the file. The ordered JSON type keeps insertion order,
// so keys appear as in the sheet and not alphabetically.
std::string LanguageFileJson(const std::string& code, const SheetTexts& sheet, size_t& count) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  count = 0;
  for (const std::string& key : sheet.keys) {
    const auto& texts = sheet.texts.at(key);
    auto it = texts.find(code);
    // The key is left out instead of being written with an empty string, and it is not counted.
    if (it == texts.end()) continue;
    values[key] = it->second;
    ++count;
  }
  nlohmann::ordered_json file;
  file["LanguageCode"] = code;
  file["TextValues"] = std::move(values);
  return file.dump(2) + "\n";
}

/// Runs the loader for one sheet in a headless frame loop.
ui::Spreadsheet Download(engine::World& world, ImportRunner& runner, const ui::SpreadsheetConnectionData& entry) {
  // Both callbacks write to these locals. done says that an answer came; sheet stays empty if that
  // answer was an error, and code then holds its error code.
  std::optional<ui::Spreadsheet> sheet;
  std::string code;
  bool done = false;
  runner.StartRoutine(ui::SpreadsheetLoader::Load(
      entry.SpreadsheetApiKey, entry.SpreadsheetSheetName,
      [&](const std::string&, const ui::Spreadsheet& s) {
        sheet = s;
        done = true;
      },
      [&](const std::string& c) {
        code = c;
        done = true;
      }));
  // The steady clock is used because a change of the system time cannot stretch or cut the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWallLimitSeconds);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    // Nothing else drives the frames here, so this loop has to step the world. The short sleep
    // keeps the wait from occupying a processor core.
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!done) throw Failure{"sheet \"" + entry.SpreadsheetSheetName + "\" did not arrive"};
  if (!sheet)
    throw Failure{code + " " + ui::Errors::GetErrorText(code) + " (sheet \"" + entry.SpreadsheetSheetName + "\")"};
  return *sheet;
}

bool IsHttpUrl(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    std::string s = scheme;
    if (url.rfind(s, 0) == 0 && url.size() > s.size() && url[s.size()] != '/') return true;
  }
  return false;
}

}  // namespace

std::string ImportTextsUsage() { return "usage: import-texts [--resources DIR] [--host URL]\n"; }

// Stops at the first bad argument. Help does not end the parse, so an unknown option after it is
// still an error. A repeated option keeps its last value.
std::optional<ImportTextsOptions> ParseImportTextsOptions(const std::vector<std::string>& args, std::string& error) {
  ImportTextsOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    if (a != "--resources" && a != "--host") {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // Moves i past the value, so the loop does not read it as an option.
    const std::string& v = args[++i];
    if (a == "--resources") {
      // With an error code, a path that cannot be examined counts as no folder instead of
      // throwing.
      std::error_code ec;
      if (v.empty() || !fs::is_directory(v, ec)) {
        error = "--resources needs an existing folder, not \"" + v + "\"";
        return std::nullopt;
      }
      o.resourcesDir = v;
    } else {
      if (!IsHttpUrl(v)) {
        error = "--host needs an http:// or https:// address, not \"" + v + "\"";
        return std::nullopt;
      }
      o.host = v;
    }
  }
  return o;
}

int RunImportTexts(const ImportTextsOptions& options, std::ostream& out, std::ostream& err) {
  try {
    // The world starts from default settings: the folder and host are set after it.
    engine::World world;
    auto& settings = engine::Settings::Get();
    if (!options.resourcesDir.empty()) settings.resourceRoots = {options.resourcesDir};
    // Asked for only after the override above, so that --resources decides the answer. The files
    // go to the first root.
    std::vector<fs::path> roots = engine::Resources::Roots();
    if (roots.empty()) throw Failure{"no resources folder found (give --resources)"};
    const fs::path target = roots.front();
    if (!options.host.empty()) net::Urls::Set(ui::SpreadsheetLoader::HostSetting, options.host);

    // Filled by the scene callback; if it is still null after the first step, the scene was not
    // built and no download could run.
    ImportRunner* runner = nullptr;
    world.RegisterScene("ImportTexts", [&runner](engine::SceneBuilder&) {
      runner = engine::GameObject::Create("Importer")->AddComponent<ImportRunner>();
    });
    world.LoadScene("ImportTexts");
    world.Step();
    if (!runner) throw Failure{"cannot start the frame loop"};

    ui::LocalizationConnectionSettingsData connection;
    try {
      connection = ui::LocalizationConnectionSettings::ConnectionSettingsData();
    } catch (const std::exception& e) {
      throw Failure{std::string("cannot read ") + ui::LocalizationConsts::ConnectionSettingsFile + ": " + e.what()};
    }
    if (connection.BaseSpreadsheet.SpreadsheetApiKey.empty())
      throw Failure{std::string("no base spreadsheet in ") + ui::LocalizationConsts::ConnectionSettingsFile};
    ui::LocalizationLanguagesSettings languages;
    const auto& supported = languages.Data().SupportedLanguages;
    const std::set<std::string> codes(supported.begin(), supported.end());

    // Everything is fetched and checked before anything is written.
    const ui::SpreadsheetConnectionData& base = connection.BaseSpreadsheet;
    // The download is an argument, so the base sheet has arrived before ReadSheet starts, and has
    // been checked before the app sheet is requested.
    SheetTexts texts = ReadSheet(base.SpreadsheetSheetName, Download(world, *runner, base), codes, err);
    const ui::SpreadsheetConnectionData& app = connection.AppSpreadsheet;
    if (!app.SpreadsheetApiKey.empty())
      Merge(texts, ReadSheet(app.SpreadsheetSheetName, Download(world, *runner, app), codes, err));

    std::vector<Replacement> files;
    std::vector<std::string> lines;
    for (const std::string& code : texts.languages) {
      const std::string relative = std::string(ui::LocalizationConsts::TextLocalizationFolder) + "/" + code + ".json";
      // LanguageFileJson fills this in, so the report line must be built after the file.
      size_t count = 0;
      files.push_back(Replacement{target / relative, LanguageFileJson(code, texts, count)});
      lines.push_back("wrote " + relative + " (" + std::to_string(count) + " texts)");
    }
    // A returned value is the reason for failure. The report lines are printed only past this
    // point, so they never announce a file that was not replaced.
    if (auto why = ReplaceFiles(files)) throw Failure{*why};
    for (const std::string& line : lines) out << line << "\n";
    return 0;
  } catch (const Failure& f) {
    err << "import-texts: " << f.reason << "\n";
    return 1;
  }
}

}  // namespace app
