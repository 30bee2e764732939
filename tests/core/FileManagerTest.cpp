/*
 * Pins down how core::FileManager stores text, JSON and bytes below the AppCache folder, and how
 * it reads tables from resource folders. Text and JSON go to disk as Base64, while bytes are
 * written raw, so the two kinds of file must be read back by the matching call. Absent files read
 * as empty values, refused paths are logged and ignored, and file system failures surface as a
 * plain runtime_error. The obsolete manager is checked as a thin layer over the same storage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Base64.h"
#include "core/FileManager.h"
#include "core/Obsolete/FileManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;
using FileManagerTest = testing_support::WorldFixture;

// Reads around FileManager, so a test sees the bytes actually on disk. Binary mode prevents
// newline translation, and a file that cannot be opened gives an empty string.
std::string ReadRaw(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The macro generates the JSON conversions for both fields, which is all the typed Save and Load
// calls need from a payload.
struct Entry {
  std::string name;
  int count = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Entry, name, count)
};

TEST_F(FileManagerTest, TextRoundTripsUnderAppCacheAsBase64OfUtf8) {
  // The text mixes one-, two- and four-byte UTF-8 sequences, so any step that treats it as
  // something other than plain bytes would break the round trip.
  const std::string text = "Zindle \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xF0\x9F\x8D\xAC";
  core::FileManager::Save("Plexa/Media/info.txt", text);

  const fs::path file = dataDir / "AppCache" / "Plexa" / "Media" / "info.txt";
  ASSERT_TRUE(fs::exists(file)) << "both sub-folders are made on a fresh install";
  EXPECT_EQ(ReadRaw(file), core::Base64::Encode(text)) << "nothing but the Base64 text";
  EXPECT_TRUE(core::FileManager::IsFileExists("Plexa/Media/info.txt"));
  EXPECT_EQ(core::FileManager::Load("Plexa/Media/info.txt"), text);

  core::FileManager::DeleteFile("Plexa/Media/info.txt");
  EXPECT_FALSE(core::FileManager::IsFileExists("Plexa/Media/info.txt"));
  // After deletion a load gives an empty string, and a second delete is harmless, so callers need
  // no existence check first.
  EXPECT_EQ(core::FileManager::Load("Plexa/Media/info.txt"), "");
  EXPECT_NO_THROW(core::FileManager::DeleteFile("Plexa/Media/info.txt"));
}

TEST_F(FileManagerTest, JsonAndBytesRoundTripAndMissingFilesAreEmpty) {
  core::FileManager::Save("saves/entry.json", Entry{"cake", 3});
  auto back = core::FileManager::Load<Entry>("saves/entry.json");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "cake");
  EXPECT_EQ(back->count, 3);
  // The untyped Load undoes only the Base64, so it exposes the JSON text and its layout.
  EXPECT_NE(core::FileManager::Load("saves/entry.json").find("\n  "), std::string::npos) << "indented";

  EXPECT_FALSE(core::FileManager::Load<Entry>("saves/none.json"));
  // Three different situations all load as no value: a missing file, a file holding empty text,
  // and one holding the JSON literal null, which is what an empty optional is saved as.
  core::FileManager::Save("saves/empty.json", "");
  EXPECT_FALSE(core::FileManager::Load<Entry>("saves/empty.json"));
  core::FileManager::Save("saves/null.json", std::optional<Entry>{});
  EXPECT_EQ(core::FileManager::Load("saves/null.json"), "null");
  EXPECT_FALSE(core::FileManager::Load<Entry>("saves/null.json"));

  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0, 1, 2};
  core::FileManager::SaveBytes("media/pic.png", png);
  EXPECT_EQ(core::FileManager::LoadBytes("media/pic.png"), png);
  EXPECT_TRUE(core::FileManager::LoadBytes("media/none.png").empty());
  // The first byte, 0x89, is outside the Base64 alphabet, so reading a bytes file as text throws
  // instead of returning damaged text.
  EXPECT_THROW(core::FileManager::Load("media/pic.png"), std::exception) << "raw bytes are not Base64";

  core::FileManager::DeleteCache();
  EXPECT_FALSE(core::FileManager::IsFileExists("saves/entry.json"));
  EXPECT_NO_THROW(core::FileManager::DeleteCache()) << "a missing folder is fine";
}

TEST_F(FileManagerTest, PathsOutsideTheCacheFolderAreRefused) {
  const fs::path outside = dataDir / "prefs-secret.txt";
  std::ofstream(outside) << "keep";

  // The list covers parent steps with either slash, a step out hidden behind a sub-folder,
  // absolute paths, an embedded zero byte and an empty path. The explicit length 3 matters:
  // without it the string would end at the zero and become the valid name "a".
  for (const std::string& bad : {std::string("../prefs-secret.txt"), std::string("a/../../prefs-secret.txt"),
                                std::string("..\\prefs-secret.txt"), outside.string(), std::string("/etc/passwd"),
                                std::string("a\0b", 3), std::string()}) {
    SCOPED_TRACE(bad);
    // Clearing the log per path ties the message checked below to this path and not to an earlier
    // one.
    engine::Log::Clear();
    EXPECT_EQ(core::FileManager::Load(bad), "");
    EXPECT_TRUE(core::FileManager::LoadBytes(bad).empty());
    EXPECT_FALSE(core::FileManager::IsFileExists(bad));
    core::FileManager::Save(bad, "overwritten");
    core::FileManager::DeleteFile(bad);
    EXPECT_TRUE(engine::Log::Contains("log", "FileManager refused the cache path"));
  }
  // The original content shows that neither the Save nor the DeleteFile calls above reached the
  // file next to the cache folder.
  EXPECT_EQ(ReadRaw(outside), "keep");
  EXPECT_TRUE(fs::exists("/etc/passwd"));
}

// What the file system refuses comes back as the one error this class raises, never as a
// stray file-system or stream exception.
void ExpectOwnError(const std::function<void()>& call, const char* what) {
  // The order of the handlers matters. Both filesystem_error and ios_base::failure derive from
  // system_error, which itself derives from runtime_error, so with the general handler first they
  // would pass as the expected error.
  try {
    call();
    ADD_FAILURE() << what << ": no error";
  } catch (const std::system_error& e) {
    ADD_FAILURE() << what << ": a file-system or stream exception escaped: " << e.what();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()), "") << what;
  }
}

TEST_F(FileManagerTest, LongNamesSaveUpToTheFileSystemsLimitAndPastItFailCleanly) {
  // At 255 bytes the name is already as long as common file systems allow, so a save must not
  // depend on a neighbouring file whose name is this one plus a suffix.
  for (size_t length : {236u, 250u, 255u}) {
    const std::string name(length, 'n');
    ASSERT_NO_THROW(core::FileManager::Save(name, "kept")) << length;
    EXPECT_EQ(core::FileManager::Load(name), "kept") << length;
    EXPECT_TRUE(core::FileManager::IsFileExists(name)) << length;
  }
  // One byte past the limit, such a file cannot exist, so queries, loads and deletes treat it as
  // missing. Only Save must raise an error, because otherwise the data would be lost silently.
  const std::string tooLong(256, 'n');
  EXPECT_FALSE(core::FileManager::IsFileExists(tooLong));
  EXPECT_EQ(core::FileManager::Load(tooLong), "");
  EXPECT_TRUE(core::FileManager::LoadBytes(tooLong).empty());
  EXPECT_NO_THROW(core::FileManager::DeleteFile(tooLong));
  ExpectOwnError([&] { core::FileManager::Save(tooLong, "lost"); }, "save of a 256-byte name");
  // The path "." stays inside the cache and the saves above created that folder, so this is
  // neither refused nor missing: it exists but cannot be read as a file.
  ExpectOwnError([] { core::FileManager::Load("."); }, "load of the cache folder itself");
  ExpectOwnError([] { core::FileManager::LoadBytes("."); }, "bytes of the cache folder itself");
}

TEST_F(FileManagerTest, SettingsDefaultToOneSharedIndentedSetAndMayBeGiven) {
  // Comparing addresses, not contents, proves that both calls return the same object.
  const core::JsonSerializerSettings& defaults = core::FileManager::DefaultSerializerSettings();
  EXPECT_EQ(&defaults, &core::FileManager::DefaultSerializerSettings()) << "built once";
  core::JsonSerializerSettings wide;
  wide.indent = 4;
  core::FileManager::Save("wide.json", Entry{"cake", 1}, &wide);
  // An indent of 4 puts exactly four spaces before a top-level key, so finding them shows that the
  // given settings were used instead of the defaults.
  EXPECT_NE(core::FileManager::Load("wide.json").find("\n    \"count\""), std::string::npos);
  EXPECT_EQ(core::FileManager::Load<Entry>("wide.json", &wide)->name, "cake");
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// The old save, load and existence calls append ".dat" to the path, so "progress" is stored as
// "progress.dat". DeleteFile does not, so callers must pass the full name to it.
TEST_F(FileManagerTest, TheObsoleteManagerForwardsWithDatAfterItsJsonPaths) {
  using Old = core::Obsolete::FileManager;
  Old::SaveData("progress", Entry{"tart", 2});
  EXPECT_TRUE(core::FileManager::IsFileExists("progress.dat"));
  EXPECT_TRUE(Old::IsFileExists("progress"));
  EXPECT_EQ(Old::LoadData<Entry>("progress")->count, 2);
  Old::SaveJson("note", "hello");
  EXPECT_EQ(core::FileManager::Load("note.dat"), "hello");
  EXPECT_EQ(Old::LoadJson("note"), "hello");

  Old::DeleteFile("note");  // the path as given: "note.dat" stays
  EXPECT_TRUE(core::FileManager::IsFileExists("note.dat"));
  Old::DeleteFile("note.dat");
  EXPECT_FALSE(Old::IsFileExists("note"));

  // The flag decides whether "Configs/" is put in front of the resource name.
  EXPECT_EQ(Old::LoadConfigFromResources<nlohmann::json>("PopupsConfig", true),
            core::FileManager::LoadFromResources<nlohmann::json>("Configs/PopupsConfig"));
  EXPECT_FALSE(Old::LoadConfigFromResources<nlohmann::json>("PopupsConfig", false)) << "no \"Configs/\" in front";
  EXPECT_EQ(Old::CacheFolderPath(), core::FileManager::CacheFolderPath());
}
#pragma GCC diagnostic pop

TEST_F(FileManagerTest, ResourceTablesAreFoundWithOrWithoutExtension) {
  const fs::path root = dataDir / "res";
  fs::create_directories(root / "Configs");
  std::ofstream(root / "Configs" / "Table.json") << R"({"a": 1, "b": 2})";
  // Pointing the resource roots at a folder of this test makes the tables written here the ones
  // that are searched.
  engine::Settings::Get().resourceRoots = {root};

  using Table = std::map<std::string, int>;
  auto withExt = core::FileManager::LoadFromResources<Table>("Configs/Table.json");
  auto without = core::FileManager::LoadFromResources<Table>("Configs/Table");
  ASSERT_TRUE(withExt);
  EXPECT_EQ(withExt, without);
  EXPECT_EQ(withExt->at("b"), 2);
  EXPECT_FALSE(core::FileManager::LoadFromResources<Table>("Configs/Missing"));

  // A malformed table throws, whereas a missing one merely gives no value, so a broken file is not
  // mistaken for an absent one.
  std::ofstream(root / "Configs" / "Broken.json") << "{ not json";
  EXPECT_THROW(core::FileManager::LoadFromResources<Table>("Configs/Broken"), std::exception);
  engine::Settings::Get().resourceRoots.clear();
}

}  // namespace
