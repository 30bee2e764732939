/*
 * Runs the text import program as a separate process on a copy of the resources and checks its
 * exit code, its output and the files it leaves. Each test lets a loopback server answer with
 * spreadsheet exports built by Export or ExportValues, calls Run, and compares the folder with a
 * snapshot taken before. Anything that changes the resources during a test has to take a new
 * snapshot, or the comparison would blame the program for it. Exit code 0 stands for a finished
 * import, 1 for a bad export, a failed load or a file that cannot be replaced, and 2 for a bad
 * option.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

// Has to equal the base sheet's id in the shipped ConnectionSettings.json, because the program
// builds its request path from those settings and the server answers at this one.
constexpr const char* kBaseId = "Qm7Tz2Lp9Xv4Rk8Wn3Hs6Jd1Fb5Gy0Cq2Ve7Ua4Ni9Ow";
constexpr const char* kAppId = "App-Texts";

// Reads in binary so that snapshots compare byte for byte. A file that cannot be opened gives an
// empty string and no error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An exported sheet from a header row and rows of cell values; null is an empty cell.
std::string ExportValues(const std::vector<std::string>& labels, const std::vector<std::vector<nlohmann::json>>& rows) {
  nlohmann::json cols = nlohmann::json::array(), body = nlohmann::json::array();
  // Every column gets the same id on purpose of the check: the columns can be told apart only by
  // label and position.
  for (const auto& l : labels) cols.push_back({{"id", "X"}, {"label", l}, {"type", "string"}});
  for (const auto& r : rows) {
    nlohmann::json cells = nlohmann::json::array();
    // An empty cell is a JSON null in the row and not an object with an empty "v", so the later
    // cells keep their column.
    for (const auto& v : r) cells.push_back(v.is_null() ? nlohmann::json() : nlohmann::json{{"v", v}});
    body.push_back({{"c", cells}});
  }
  nlohmann::json answer = {{"version", "0.6"}, {"status", "ok"}, {"table", {{"cols", cols}, {"rows", body}}}};
  // The answer is a script call around the JSON, not plain JSON, and the program has to cut the
  // wrapper off before parsing.
  return "/*O_o*/\nquery.setResponse(" + answer.dump() + ");";
}

// The same from text rows; "" is an empty cell.
std::string Export(const std::vector<std::string>& labels, const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::vector<nlohmann::json>> values;
  for (const auto& r : rows) {
    auto& row = values.emplace_back();
    for (const auto& v : r) row.push_back(v.empty() ? nlohmann::json() : nlohmann::json(v));
  }
  return ExportValues(labels, values);
}

// The maintainer runs the program on a copy of the resources against a spreadsheet service on 127.0.0.1.
class ImportTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The process id and a random number keep test processes that run side by side out of each
    // other's folders.
    dir = fs::temp_directory_path() / ("cf-import-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    resources = dir / "resources";
    const char* shipped = std::getenv("CF_RESOURCES");
    // Without CF_RESOURCES the setup stops here and the test body is skipped. TearDown still runs,
    // and dir is already set by then.
    ASSERT_NE(shipped, nullptr);
    fs::create_directories(resources / "Localization");
    fs::copy(fs::path(shipped) / "Localization", resources / "Localization", fs::copy_options::recursive);
    before = Snapshot();
  }
  void TearDown() override {
    // With an error code the removal does not throw, so a failed cleanup cannot fail a test.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Maps relative path to content, so one comparison finds changed, missing and added files,
  // leftover temporaries among them. Folders are not recorded; a test that cares about one checks
  // it separately.
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(resources))
      if (e.is_regular_file()) files[fs::relative(e.path(), resources).string()] = ReadFile(e.path());
    return files;
  }
  // Uses ordered_json because plain nlohmann::json sorts its keys, which would hide the order the
  // program wrote.
  nlohmann::ordered_json Language(const std::string& code) const {
    return nlohmann::ordered_json::parse(ReadFile(resources / "Localization" / "Text" / (code + ".json")));
  }
  static std::string SheetPath(const std::string& id) { return "/spreadsheets/d/" + id + "/gviz/tq"; }

  // Gives the exit code, or -1 if the program did not exit normally, and replaces out and err at
  // each call. Both output files lie beside the resources folder, not in it, so they do not show
  // up in a snapshot. The extra options come last, after the standard ones.
  int Run(const std::string& extra = "") {
    const std::string cmd = std::string("\"") + IMPORT_TEXTS_EXE + "\" --resources \"" + resources.string() +
                            "\" --host " + server.url("") + " " + extra + " >\"" + (dir / "out").string() +
                            "\" 2>\"" + (dir / "err").string() + "\"";
    int status = std::system(cmd.c_str());
    out = ReadFile(dir / "out");
    err = ReadFile(dir / "err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void UseAppSheet() {
    auto file = resources / "Localization" / "Settings" / "ConnectionSettings.json";
    auto json = nlohmann::json::parse(ReadFile(file));
    // The space, "&" and "#" in the sheet name all need escaping in a query, which the override
    // test checks.
    json["AppSpreadsheet"] = {{"SpreadsheetApiKey", kAppId}, {"SpreadsheetSheetName", "Candy & Co #2"}};
    // The temporary stream closes at the end of this statement, so the new snapshot below reads
    // the complete file.
    std::ofstream(file) << json.dump(2);
    before = Snapshot();
  }

  LoopbackServer server;
  fs::path dir, resources;
  std::map<std::string, std::string> before;
  std::string out, err;
};

TEST_F(ImportTextsTest, TheExportReplacesTheFilesOfItsLanguagesInSheetOrderAndKeepsTheOthers) {
  // One label is a path that would lead out of the text folder if it were taken as a file name.
  // The last row has no key and must be dropped, which leaves two texts for en and one for ru.
  server.Serve(SheetPath(kBaseId), Export({"Key", "Comment", "en", "ru", "../../escape"},
                                          {{"Common.Zeta", "last in the alphabet", "Zeta", "Зета", "x"},
                                           {"Common.AppName", "", "Candy", "", "x"},
                                           {"", "a blank row", "", "", ""}}));
  ASSERT_EQ(Run(), 0) << err;
  EXPECT_EQ(out,
            "wrote Localization/Text/en.json (2 texts)\n"
            "wrote Localization/Text/ru.json (1 texts)\n");
  EXPECT_NE(err.find("column \"Comment\""), std::string::npos) << "other columns are skipped with a warning";
  EXPECT_NE(err.find("column \"../../escape\""), std::string::npos);
  nlohmann::ordered_json en = Language("en");
  EXPECT_EQ(en["LanguageCode"], "en");
  std::vector<std::string> keys;
  for (const auto& [key, text] : en["TextValues"].items()) keys.push_back(key);
  // "Common.Zeta" comes first in the sheet but last in the alphabet, so sorted output would fail
  // here.
  EXPECT_EQ(keys, (std::vector<std::string>{"Common.Zeta", "Common.AppName"}));
  EXPECT_EQ(Language("ru")["TextValues"].dump(), R"({"Common.Zeta":"Зета"})") << "an empty cell leaves the key out";

  auto after = Snapshot();
  EXPECT_EQ(after["Localization/Text/ar.json"], before["Localization/Text/ar.json"]) << "no column: kept";
  EXPECT_EQ(after.size(), before.size()) << "no new file, no temporary left";
  EXPECT_EQ(server.targets().size(), 1u) << "the app entry is empty: skipped";
  // The sheet name is not ASCII and has to arrive as percent-encoded UTF-8 bytes.
  EXPECT_NE(server.targets()[0].find("sheet=%D0%9E%D1%81%D0%BD"), std::string::npos);
}

TEST_F(ImportTextsTest, TheAppSheetsRowsOverrideTheBaseSheets) {
  UseAppSheet();
  server.Serve(SheetPath(kBaseId), Export({"Key", "en", "ru"}, {{"A", "base A", "база A"}, {"B", "base B", "база B"}}));
  server.Serve(SheetPath(kAppId), Export({"Key", "en"}, {{"B", "app B"}, {"C", "app C"}}));
  ASSERT_EQ(Run(), 0) << err;
  // An overridden key keeps its place from the base sheet, and a key found only in the app sheet
  // goes to the end. The app sheet has no ru column, so ru keeps both base texts.
  EXPECT_EQ(Language("en")["TextValues"].dump(), R"({"A":"base A","B":"app B","C":"app C"})");
  EXPECT_EQ(Language("ru")["TextValues"].dump(), R"({"A":"база A","B":"база B"})");
  ASSERT_EQ(server.targets().size(), 2u);
  // Left unescaped, "&" would end the parameter and "#" the whole query, cutting the name short.
  EXPECT_NE(server.targets()[1].find("sheet=Candy%20%26%20Co%20%232"), std::string::npos);
}

TEST_F(ImportTextsTest, ABadExportOrAFailedLoadExitsOneAndLeavesEveryFileAsItWas) {
  UseAppSheet();
  const std::string good = Export({"Key", "en"}, {{"A", "a"}});
  // "says" is a piece of the error text that tells the causes apart, so a case cannot pass by
  // failing for another reason. In the last case the base sheet is good and the app sheet is not:
  // nothing may be written until both have been checked.
  struct Case {
    const char* name;
    std::string base, app;
    int appStatus;
    const char* says;
  } cases[] = {
      {"an export without the wrapper", "<html>please sign in</html>", good, 200, "02"},
      {"broken JSON", "setResponse({\"table\": {\"cols\": [ );", good, 200, "03"},
      {"a server error on the app sheet", good, good, 500, "01"},
      {"no Key column", Export({"Name", "en"}, {{"A", "a"}}), good, 200, "no \"Key\" column"},
      {"no language column", Export({"Key", "xx"}, {{"A", "a"}}), good, 200, "no column for a language"},
      {"a key twice", Export({"Key", "en"}, {{"A", "a"}, {"A", "b"}}), good, 200, "the key \"A\" twice"},
      {"a bad app sheet after a good base", good, Export({"Key", "en"}, {{"B", "b"}, {"B", "c"}}), 200, "twice"},
  };
  for (const Case& c : cases) {
    server.Serve(SheetPath(kBaseId), c.base);
    server.Serve(SheetPath(kAppId), c.app, c.appStatus);
    EXPECT_EQ(Run(), 1) << c.name;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.name << ": " << err;
    EXPECT_EQ(out, "") << c.name;
    EXPECT_EQ(Snapshot(), before) << c.name << ": every file byte for byte as it was, no temporary left";
  }
}

TEST_F(ImportTextsTest, ACellHoldingAnObjectOrArrayIsABadExportNamedByItsPlace) {
  using nlohmann::json;
  // Places are named as a spreadsheet shows them: the header is row 1, so the second data row is
  // row 3, and the letter follows the column's position, B for the second.
  struct Case {
    const char* name;
    std::vector<std::vector<json>> rows;
    const char* place;
  } cases[] = {
      {"an object as a text", {{"A", "a", "а"}, {"B", json{{"text", "b"}}, "б"}}, "row 3, column B (\"en\")"},
      {"an array as a key", {{json::array({"A"}), "a", "а"}}, "row 2, column A (\"Key\")"},
  };
  for (const Case& c : cases) {
    server.Serve(SheetPath(kBaseId), ExportValues({"Key", "en", "ru"}, c.rows));
    EXPECT_EQ(Run(), 1) << c.name;
    EXPECT_NE(err.find("sheet \""), std::string::npos) << c.name << ": " << err;
    EXPECT_NE(err.find(c.place), std::string::npos) << c.name << ": " << err;
    EXPECT_EQ(Snapshot(), before) << c.name;
  }
}

TEST_F(ImportTextsTest, ALanguageFileThatCannotBeReplacedStopsTheImportBeforeAnyFileChanges) {
  const fs::path ru = resources / "Localization" / "Text" / "ru.json";
  fs::remove(ru);
  // A folder with something in it now stands where the file should go. The import also has a good
  // en text to write, and en.json must stay untouched all the same.
  fs::create_directories(ru / "inside");
  before = Snapshot();
  server.Serve(SheetPath(kBaseId), Export({"Key", "en", "ru"}, {{"A", "new a", "новое а"}}));
  EXPECT_EQ(Run(), 1);
  EXPECT_NE(err.find("ru.json: it is a folder"), std::string::npos) << err;
  EXPECT_EQ(out, "");
  EXPECT_EQ(Snapshot(), before) << "en.json as it was, no temporary left";
  EXPECT_TRUE(fs::is_directory(ru / "inside"));
}

TEST_F(ImportTextsTest, ABadOptionExitsTwo) {
  // Comes after the --host that Run already passes, so a bad value must be refused even when a
  // good one stands before it.
  EXPECT_EQ(Run("--host ftp://127.0.0.1"), 2);
  EXPECT_EQ(Run("--frames 3"), 2);
  EXPECT_NE(err.find("unknown option"), std::string::npos);
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
