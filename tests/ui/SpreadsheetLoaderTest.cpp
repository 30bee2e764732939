/*
 * Checks the download of a spreadsheet, from the request address through the script wrapper to the
 * parsed table, against a local server. SetUp redirects the loader's host to that server and
 * creates a behaviour to run its routine; Load() then steps the world until the success or the
 * error callback arrives. Failures come back as short codes, whose texts have a test of their own.
 * The final tests read the connection settings with and without the shipped file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "net/Web.h"
#include "support/LoopbackServer.h"
#include "support/WorldFixture.h"
#include "ui/Errors.h"
#include "ui/LocalizationConnectionSettings.h"
#include "ui/SpreadsheetLoader.h"

namespace {

// Has no behaviour of its own; the loader's routine just needs an object in the world to run on.
class Runner : public engine::Behaviour {};

// Must agree with the "Doc-1" that Load() passes, or the server would have no answer for the
// request.
constexpr const char* kPath = "/spreadsheets/d/Doc-1/gviz/tq";

// A small exported sheet: a key column, two languages, an empty cell and a number.
constexpr const char* kSheet = R"({"version":"0.6","reqId":"0","status":"ok","sig":"42",
  "table":{"cols":[{"id":"A","label":"Key","type":"string"},{"id":"B","label":"en","type":"string"},
                   {"id":"C","label":"ru","type":"string"}],
           "rows":[{"c":[{"v":"Common.AppName"},null,{"v":"Фабрика"}]},
                   {"c":[{"v":"Common.Count"},{"v":5,"f":"5"},{"v":2.5}]}]}})";

class SpreadsheetLoaderTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // Has to be in place before the first load, which builds its address from this setting.
    net::Urls::Set(ui::SpreadsheetLoader::HostSetting, server.url(""));
    world->BuildProjectContainer([](di::Container&) {});
    // The runner is created by the scene's builder, so it is valid only once the scene has been
    // loaded.
    world->RegisterScene("Tool", [this](engine::SceneBuilder&) {
      runner = engine::GameObject::Create("Importer")->AddComponent<Runner>();
    });
    world->LoadScene("Tool");
    Step();
  }
  void TearDown() override {
    // The redirect is static state and would otherwise reach the tests that run afterwards.
    net::Urls::Reset();
    WorldFixture::TearDown();
  }

  // Runs one load to its end; the error code, or empty on success.
  std::string Load(const std::string& sheetName = "Main") {
    // Drops the result of an earlier load, so a failed one cannot seem to have delivered a table.
    sheet.reset();
    std::string error;
    bool done = false;
    // The callbacks hold references to the locals of this call, which is why the function waits
    // for one of them before it returns.
    runner->StartRoutine(ui::SpreadsheetLoader::Load(
        "Doc-1", sheetName,
        [&](const std::string& name, const ui::Spreadsheet& s) {
          EXPECT_EQ(name, sheetName);
          sheet = s;
          done = true;
        },
        [&](const std::string& code) {
          error = code;
          done = true;
        }));
    // Without this check, a load that reported nothing would return an empty code and look like a
    // success.
    EXPECT_TRUE(StepWorldUntil(*world, [&] { return done; }));
    return error;
  }

  LoopbackServer server;
  Runner* runner = nullptr;
  // Set by the success callback alone, so it stays empty after an error.
  std::optional<ui::Spreadsheet> sheet;
};

TEST_F(SpreadsheetLoaderTest, TheObjectInsideTheScriptWrapperIsReadWithEmptyCellsKeepingTheirPlace) {
  // The loader has to skip the comment and function name in front and the ");" behind to get at
  // the object.
  server.Serve(kPath, std::string("/*O_o*/\nquery.setResponse(") + kSheet + ");");
  ASSERT_EQ(Load(), "");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->status(), "ok");
  EXPECT_EQ(sheet->sig(), "42");
  const ui::Table& table = sheet->table();
  ASSERT_EQ(table.cols().size(), 3u);
  EXPECT_EQ(table.cols()[2].label(), "ru");
  ASSERT_EQ(table.rows().size(), 2u);
  const auto& first = table.rows()[0].c();
  // Three entries for three columns: the null in the middle is kept, so the index of a cell still
  // matches the index of its column.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_FALSE(first[1].has_value()) << "an empty cell is a null entry";
  EXPECT_EQ(first[2]->v(), "Фабрика");
  const auto& second = table.rows()[1].c();
  // The sheet holds the number 5 with a formatted text and 2.5 without one; both values come out
  // as strings.
  EXPECT_EQ(second[1]->v(), "5");
  EXPECT_EQ(second[1]->f(), "5");
  EXPECT_EQ(second[2]->v(), "2.5") << "numbers read as text";
}

TEST_F(SpreadsheetLoaderTest, TheSheetNameAndDocumentIdArePercentEncodedInTheQuery) {
  server.Serve(kPath, std::string("setResponse(") + kSheet + ");");
  // Holds characters that would break a raw query: "&" would begin another parameter and "#" would
  // cut off the rest. They become %26 and %23, the space %20, and each Cyrillic letter two encoded
  // bytes.
  ASSERT_EQ(Load("Основное & #1"), "");
  ASSERT_EQ(server.targets().size(), 1u);
  EXPECT_EQ(server.targets()[0],
            "/spreadsheets/d/Doc-1/gviz/tq?tqx=out:json&sheet=%D0%9E%D1%81%D0%BD%D0%BE%D0%B2%D0%BD%D0%BE%D0%B5%20%26%20%231");
  // The slash and question mark of the id are encoded too, so it remains one segment of the path.
  EXPECT_EQ(ui::SpreadsheetLoader::SpreadsheetDownloadUrl("a/b?c", "x"),
            server.url("/spreadsheets/d/a%2Fb%3Fc/gviz/tq?tqx=out:json&sheet=x"));
}

TEST_F(SpreadsheetLoaderTest, EachFailureGivesItsOneCode) {
  // The codes follow the stage that fails: "01" for the connection or the HTTP status, "02" for a
  // missing or misplaced wrapper, "03" for content that is not a JSON object. The 404 case carries
  // a valid sheet, which shows that the status decides before the body is read.
  struct Case {
    const char* name;
    std::function<void(LoopbackServer&)> serve;
    const char* code;
  } cases[] = {
      {"a page without the wrapper (a document not shared)",
       [](LoopbackServer& s) { s.Serve(kPath, "<html>sign in</html>"); }, "02"},
      {"the end before the start", [](LoopbackServer& s) { s.Serve(kPath, ");setResponse({}"); }, "02"},
      {"broken JSON", [](LoopbackServer& s) { s.Serve(kPath, "setResponse({\"table\": [1, );"); }, "03"},
      {"not an object", [](LoopbackServer& s) { s.Serve(kPath, "setResponse(42);"); }, "03"},
      {"404", [](LoopbackServer& s) { s.Serve(kPath, std::string("setResponse(") + kSheet + ");", 404); }, "01"},
      {"500", [](LoopbackServer& s) { s.Serve(kPath, "setResponse({});", 500); }, "01"},
      {"a dropped connection", [](LoopbackServer& s) { s.Drop(kPath); }, "01"},
  };
  for (const Case& c : cases) {
    // Sets a new answer for the same path, so the cases share one server and one runner.
    c.serve(server);
    EXPECT_EQ(Load(), c.code) << c.name;
    EXPECT_FALSE(sheet) << c.name << ": no partial table";
  }
}

TEST(SpreadsheetErrorsTest, EveryCodeHasItsTextAndAnyOtherTheNotFoundText) {
  EXPECT_EQ(ui::Errors::GetErrorText("02"), "Ошибка формата Google таблицы");
  EXPECT_EQ(ui::Errors::GetErrorText("03"), "Ошибка десериализации Google таблицы");
  // Looks for a part of the text only, so the rest of the wording may change.
  EXPECT_NE(ui::Errors::GetErrorText("01").find("нет интернета"), std::string::npos);
  EXPECT_EQ(ui::Errors::GetErrorText("04"), "error code not found");
  EXPECT_EQ(ui::Errors::GetErrorText(""), "error code not found");
}

class ConnectionSettingsTest : public testing_support::WorldFixture {
 protected:
  void TearDown() override {
    // Puts the roots back before the base class tears down, so the next test finds the original
    // ones.
    engine::Settings::Get().resourceRoots = saved;
    WorldFixture::TearDown();
  }
  // Initialized when the fixture object is constructed, which is before the test body replaces the
  // roots.
  std::vector<std::filesystem::path> saved = engine::Settings::Get().resourceRoots;
};

TEST_F(ConnectionSettingsTest, WithoutTheFileAllThreeEntriesAreEmpty) {
  // The folder exists but holds nothing, and as the only root it hides the shipped settings file.
  std::filesystem::create_directories(dataDir / "empty");
  engine::Settings::Get().resourceRoots = {dataDir / "empty"};
  const auto& data = ui::LocalizationConnectionSettings::ConnectionSettingsData();
  for (const auto* entry : {&data.BaseSpreadsheet, &data.AppSpreadsheet, &data.AuthorsSpreadsheet}) {
    EXPECT_EQ(entry->SpreadsheetApiKey, "");
    EXPECT_EQ(entry->SpreadsheetSheetName, "");
  }
}

TEST_F(ConnectionSettingsTest, TheShippedFileNamesTheBaseAndAuthorsSheetsAndLeavesTheAppEntryEmpty) {
  const auto& data = ui::LocalizationConnectionSettings::ConnectionSettingsData();
  // The key is checked by its length alone, not by its value.
  EXPECT_EQ(data.BaseSpreadsheet.SpreadsheetApiKey.size(), 44u);
  EXPECT_EQ(data.BaseSpreadsheet.SpreadsheetSheetName, "Основное");
  EXPECT_EQ(data.AuthorsSpreadsheet.SpreadsheetSheetName, "Team-1");
  EXPECT_EQ(data.AppSpreadsheet.SpreadsheetApiKey, "");
}

}  // namespace
