/*
 * Runs PrefStore and the process-wide PlayerPrefs against real files in a temporary folder made
 * for each test, and checks the engine log beside the values. The usual path is to change one
 * store, save it, and open another on the same file, so that what is compared comes from disk. Bad
 * input is put at the file's path before a store opens, because the constructor does the reading.
 * PlayerPrefs finds its file through persistentDataPath, so that setting must be in place before
 * its first use.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefStore;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/cf-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    engine::Settings::Reset();
    engine::Settings::Get().persistentDataPath = dir_;
    engine::Log::Clear();
  }
  void TearDown() override {
    // Closing saves pending changes and drops the open store, so it comes while the folder still
    // exists; the next test's first PlayerPrefs call then opens a file in its own folder.
    PlayerPrefs::Close();
    engine::Settings::Reset();
    fs::remove_all(dir_);
  }

  fs::path file() const { return dir_ / "prefs.json"; }

  void WriteRaw(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
  }
  // A file that can't be opened reads as an empty string, so a match with non-empty bytes also
  // proves that the file is there.
  static std::string ReadRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool LoggedError(const std::string& text) {
    for (const auto& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  fs::path dir_;
};

// The child writes and dies, the parent reads. PlayerPrefs is not open in the parent before the
// fork, so its first GetInt opens the file the child left. The child's World resets only the
// child's copy of the settings; the parent's still point to dir_.
TEST_F(PrefsTest, ValuesSavedAtFrameEndSurviveAKilledProcess) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::World world;  // resets the settings
    engine::Settings::Get().persistentDataPath = dir_;
    PlayerPrefs::SetInt("coins", 42);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("name", "Zoe \"Z\" \xc3\xa9");
    world.Step();
    // Changed after the frame's save: may be lost, must not damage what was saved.
    PlayerPrefs::SetInt("coins", 99);
    // SIGKILL can't be caught, so no destructor or exit handler gets to save and only what Step()
    // wrote is left. The _exit is reached only if raise fails, and the parent's signal check then
    // fails the test.
    raise(SIGKILL);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoe \"Z\" \xc3\xa9");
  EXPECT_FALSE(LoggedError("corrupt"));
}

TEST_F(PrefsTest, TypesSurviveARoundTripAndOtherTypesReadAsDefault) {
  {
    PrefStore store(file());
    store.SetInt("level", 7);
    store.SetInt("negative", std::numeric_limits<int>::min());
    store.SetFloat("whole", 2.0f);  // must stay a float though it looks like an int in JSON
    store.SetFloat("tiny", 1e-30f);
    store.SetString("empty", "");
    store.SetString("digits", "12");
    ASSERT_TRUE(store.Save());
  }
  PrefStore store(file());
  EXPECT_EQ(store.GetInt("level"), 7);
  EXPECT_EQ(store.GetInt("negative"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetFloat("whole"), 2.0f);
  EXPECT_EQ(store.GetFloat("tiny"), 1e-30f);
  EXPECT_TRUE(store.HasKey("empty"));
  // The default "x" tells a stored empty string from a missing key, which would give "x".
  EXPECT_EQ(store.GetString("empty", "x"), "");

  // A key holding another type reads as the caller's default.
  EXPECT_EQ(store.GetInt("whole", -1), -1);
  EXPECT_EQ(store.GetFloat("level", -1.5f), -1.5f);
  EXPECT_EQ(store.GetString("level", "none"), "none");
  EXPECT_EQ(store.GetInt("digits", -1), -1);
  EXPECT_EQ(store.GetInt("missing", 5), 5);

  // Setting another type replaces the value and its type.
  store.SetString("level", "seven");
  EXPECT_EQ(store.GetInt("level", -1), -1);
  EXPECT_EQ(store.GetString("level"), "seven");

  // The atomic write leaves nothing but the file behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(PrefsTest, DeletionPersistsAndDirtyTracksRealChanges) {
  {
    PrefStore store(file());
    EXPECT_FALSE(store.dirty());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
    // Deleting a key that is not there changes nothing and leaves the store clean; deleting "a" is
    // a real change and needs a save.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.dirty());
    store.DeleteKey("a");
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
  }
  {
    PrefStore store(file());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  EXPECT_FALSE(PrefStore(file()).HasKey("b"));
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The first case starts with a zero byte, so its length of 11 is given: built from the bare
  // literal, the string would end there and be empty.
  const std::string cases[] = {
      std::string("\x00\xff\xfe garbage", 11),
      "{\"ints\": {\"a\": 1",                       // cut short
      "[1, 2, 3]",                                  // not an object
      "{\"ints\": {\"a\": \"one\"}}",               // wrong value type
      "{\"ints\": {\"a\": 1}, \"floats\": {\"a\": 2.5}}",  // one key twice
      "{\"colours\": {}}",                          // unknown section
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    // A copy left by the previous case would push the new one to a numbered name such as
    // prefs.json.corrupt.1.
    fs::remove(file());
    fs::remove(dir_ / "prefs.json.corrupt");
    engine::Log::Clear();
    WriteRaw(file(), bytes);

    PrefStore store(file());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ReadRaw(dir_ / "prefs.json.corrupt"), bytes);
    EXPECT_TRUE(LoggedError("corrupt"));

    // The store is usable at once.
    store.SetInt("a", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PrefStore(file()).GetInt("a"), 5);
  }
}

TEST_F(PrefsTest, EarlierCorruptCopiesAreNotOverwritten) {
  WriteRaw(file(), "first");
  // With parentheses this statement would declare a function named file; the braces make it a
  // temporary store, whose constructor moves the bad file aside.
  PrefStore{file()};
  WriteRaw(file(), "second");
  PrefStore{file()};
  WriteRaw(file(), "third");
  PrefStore{file()};
  EXPECT_EQ(ReadRaw(dir_ / "prefs.json.corrupt"), "first");
  EXPECT_EQ(ReadRaw(dir_ / "prefs.json.corrupt.1"), "second");
  EXPECT_EQ(ReadRaw(dir_ / "prefs.json.corrupt.2"), "third");
}

TEST_F(PrefsTest, MissingFileIsAnEmptyStoreWithoutComplaint) {
  PrefStore store(file());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.dirty());
  EXPECT_TRUE(engine::Log::Lines().empty());
}

TEST_F(PrefsTest, FailedSaveKeepsTheChangesForTheNextTry) {
  // A regular file stands where the store needs a folder, so the save fails even for root, whom
  // permission bits would not stop.
  fs::path blocked = dir_ / "blocked";
  WriteRaw(blocked, "a file where a folder should be");
  PrefStore store(blocked / "prefs.json");
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_TRUE(LoggedError("prefs.json"));
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
  PrefStore store(file());
  store.SetFloat("f", 1.5f);
  // JSON has no form for NaN or infinity. A refused call leaves the earlier 1.5 in place and
  // creates no new key.
  store.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("g", std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetFloat("f"), 1.5f);
  EXPECT_FALSE(store.HasKey("g"));
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(file()).GetFloat("f"), 1.5f);
}

TEST_F(PrefsTest, ValuesOutOfRangeAreDroppedAndEveryOtherAnswerKeptAcrossStarts) {
  const std::string huge(40, '9');  // a whole number far past any float
  // 99999999999 is above the int maximum of 2147483647, 18446744073709551616 is 2^64 and so one
  // past the largest unsigned 64-bit number, and 1e39 fits a double but not a float, whose limit
  // is about 3.4e38. They are dropped singly, and their neighbours in the same section stay.
  WriteRaw(file(), "{\"ints\": {\"age\": 7, \"wide\": 99999999999, \"wider\": 18446744073709551616},"
                   " \"floats\": {\"big\": 1e39, \"huge\": " + huge + ", \"volume\": 0.5},"
                   " \"strings\": {\"terms\": \"accepted\"}}");
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    PrefStore store(file());
    EXPECT_EQ(store.GetInt("age"), 7);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("terms"), "accepted");
    for (const char* dropped : {"wide", "wider", "big", "huge"}) EXPECT_FALSE(store.HasKey(dropped)) << dropped;
    // The first start logs the drop and saves a file without those keys, so the second has nothing
    // to report. Clearing the log at the end of each pass keeps the first start's lines out of
    // this check.
    EXPECT_EQ(LoggedError("out of the"), start == 1);
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.corrupt"));
    store.SetInt("starts", start);
    ASSERT_TRUE(store.Save());
    engine::Log::Clear();
  }
  EXPECT_EQ(PrefStore(file()).GetInt("starts"), 2);
}

TEST_F(PrefsTest, AnUnreadableFileIsKeptAsideNeverSavedOver) {
  auto folder = [&] { fs::create_directories(file() / "inside"); };
  // A plain open of a pipe for reading waits for a writer, and there is none here, so a store that
  // opened it that way would hang.
  auto pipe = [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0); };
  auto noAccess = [&] {
    WriteRaw(file(), "{\"ints\": {\"a\": 1}}");
    fs::permissions(file(), fs::perms::none);
  };
  std::vector<std::pair<const char*, std::function<void()>>> cases = {{"folder", folder}, {"pipe", pipe}};
  if (::geteuid() != 0) cases.emplace_back("mode 000", noAccess);  // root reads it anyway
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::Log::Clear();
    make();
    // Noted before the store opens, since the entry is then moved: a folder, pipe or regular file
    // must turn up as the same kind under the new name.
    const auto kind = fs::symlink_status(file()).type();
    PrefStore store(file());
    EXPECT_TRUE(LoggedError("could not be read"));
    EXPECT_EQ(fs::symlink_status(dir_ / "prefs.json.unreadable").type(), kind) << "kept aside as it was";
    store.SetInt("a", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PrefStore(file()).GetInt("a"), 5);
    fs::permissions(dir_ / "prefs.json.unreadable", fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST_F(PrefsTest, TemporariesOfAKilledSaveGoWhenTheStoreOpens) {
  WriteRaw(file(), "{\"ints\": {\"a\": 1}}");
  // Only names made of prefs.json.tmp and two numbers are cleared, whether half written or empty.
  // "notes" is not a pair of numbers and other.json is a different store's name, so those two
  // files stay.
  WriteRaw(dir_ / "prefs.json.tmp.4242.0", "half a");
  WriteRaw(dir_ / "prefs.json.tmp.17.3", "");
  WriteRaw(dir_ / "prefs.json.tmp.notes", "a player's own file");
  WriteRaw(dir_ / "other.json.tmp.1.2", "another store's");
  PrefStore store(file());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp.4242.0"));
  EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp.17.3"));
  EXPECT_TRUE(fs::exists(dir_ / "prefs.json.tmp.notes"));
  EXPECT_TRUE(fs::exists(dir_ / "other.json.tmp.1.2"));
}

TEST_F(PrefsTest, ARepeatedSaveFailureIsSaidOnceAndRetriedLessOften) {
  fs::path blocked = dir_ / "blocked";
  WriteRaw(blocked, "a file where a folder should be");
  PrefStore store(blocked / "prefs.json");
  store.SetInt("a", 1);
  for (int frame = 0; frame < 600; ++frame) store.SaveWhenDue();
  size_t errors = 0;
  for (const auto& line : engine::Log::Lines()) errors += line.level == engine::LogLevel::Error;
  EXPECT_LE(errors, 2u) << "one for the folder, one for the save";
  EXPECT_TRUE(store.dirty());

  fs::remove(blocked);
  int frames = 0;
  // Nothing sleeps or steps a world here, so the retry has to come due through the calls
  // themselves, within 100 of them even after 600 failing ones: the wait between tries must not
  // grow without limit.
  while (store.dirty() && frames < 100) {
    store.SaveWhenDue();
    ++frames;
  }
  EXPECT_FALSE(store.dirty()) << "the retry comes within about a second of frames";
  EXPECT_EQ(PrefStore(blocked / "prefs.json").GetInt("a"), 1);
}

TEST_F(PrefsTest, PlayerPrefsCloseSavesAndTheNextUseFollowsTheDataPath) {
  PlayerPrefs::SetInt("coins", 3);
  PlayerPrefs::Close();
  EXPECT_EQ(PrefStore(file()).GetInt("coins"), 3);

  fs::path other = dir_ / "other";
  engine::Settings::Get().persistentDataPath = other;
  // Close ended the old store, so this call opens prefs.json under the new path, where "coins" is
  // unknown. That folder does not exist yet; the flush below has to create it.
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  PlayerPrefs::SetInt("coins", 8);
  PlayerPrefs::FlushIfDirty();
  EXPECT_EQ(PrefStore(other / "prefs.json").GetInt("coins"), 8);
  EXPECT_EQ(PrefStore(file()).GetInt("coins"), 3);
}

}  // namespace
