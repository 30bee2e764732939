/*
 * Drives app::ReplaceFiles against a real temporary folder and compares the folder's whole content
 * before and after. One test passes its own rename function, which refuses one target partway, and
 * expects the earlier replacements undone; the other uses a folder as a target and expects a
 * refusal with nothing changed. Both outcomes are read from the returned optional: a message means
 * failure, an empty value means success.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/ReplaceFiles.h"

namespace {

namespace fs = std::filesystem;

class ReplaceFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/cf-replace-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
    Write("en.json", "old en");
    Write("ru.json", "old ru");
  }
  void TearDown() override {
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
  // Every entry of the folder with its content.
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.is_directory()) {
        // A folder has no text to read, so a fixed marker stands for it and still shows up in map
        // comparisons.
        files[e.path().filename().string()] = "(a folder)";
        continue;
      }
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      files[e.path().filename().string()] = s.str();
    }
    return files;
  }

  fs::path dir;
};

TEST_F(ReplaceFilesTest, ARenameThatFailsAfterOthersSucceededPutsTheirOldFilesBack) {
  const auto before = Folder();
  int renames = 0;
  // The file system refuses ru.json after en.json and the new de.json went in.
  app::RenameFile refuseRu = [&](const fs::path& from, const fs::path& to) -> std::string {
    ++renames;
    if (to.filename() == "ru.json") return "Operation not permitted";
    return std::rename(from.c_str(), to.c_str()) == 0 ? "" : "rename failed";
  };
  auto why = app::ReplaceFiles({{dir / "en.json", "new en"}, {dir / "de.json", "new de"}, {dir / "ru.json", "new ru"}},
                               refuseRu);
  ASSERT_TRUE(why);
  EXPECT_NE(why->find("ru.json: Operation not permitted"), std::string::npos) << *why;
  // A lower bound, because the counter also includes any renames made through this function while
  // undoing.
  EXPECT_GE(renames, 3) << "en.json and de.json were in place before ru.json failed";
  EXPECT_EQ(Folder(), before) << "en.json old again, de.json gone again, nothing left beside them";
}

TEST_F(ReplaceFilesTest, EveryTargetIsCheckedBeforeAnythingIsWritten) {
  fs::create_directories(dir / "fr.json");
  const auto before = Folder();
  auto why = app::ReplaceFiles({{dir / "en.json", "new en"}, {dir / "fr.json", "new fr"}});
  ASSERT_TRUE(why);
  EXPECT_NE(why->find("fr.json: it is a folder"), std::string::npos) << *why;
  EXPECT_EQ(Folder(), before);

  EXPECT_FALSE(app::ReplaceFiles({{dir / "en.json", "new en"}, {dir / "de.json", "new de"}}));
  EXPECT_EQ(Folder()["en.json"], "new en");
  EXPECT_EQ(Folder()["de.json"], "new de");
  // The four entries are en.json, ru.json, de.json and the fr.json folder made above.
  EXPECT_EQ(Folder().size(), 4u) << "no copy or temporary left";
}

}  // namespace
