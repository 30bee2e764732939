/*
 * Checks the engine's simulated application, screen and device values, along with the file helpers
 * that store data for them. Nearly everything reads from one process-wide Settings object, so each
 * test starts from Reset and a temporary folder of its own, and TearDown undoes both. Tests change
 * Settings directly or through Apply, then read the result back through Application, Screen or
 * SystemInfo. The device id goes one step further: it is kept in a file in the data folder, so
 * Reset followed by the same path acts as a new run.
 */
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace fs = std::filesystem;
using engine::Application;
using engine::AppSettings;
using engine::Screen;
using engine::Settings;
using engine::SystemInfo;

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/cf-app-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    Settings::Reset();
    // Set after Reset, which would put the default path back and let tests write outside their own
    // folder.
    Settings::Get().persistentDataPath = dir_ / "data";
    engine::Log::Clear();
  }
  void TearDown() override {
    Settings::Reset();
    fs::remove_all(dir_);
  }
  // Reads with plain streams instead of Files, so that what is on disk is checked independently. A
  // file that can't be opened gives an empty string.
  static std::string ReadRaw(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(ApplicationTest, DefaultsDescribeALandscapeAndroidPhoneAndResetRestoresThem) {
  // Alters fields, the frame rate, the sleep timeout and the list of opened addresses, so that
  // Reset has something of each kind to restore.
  Settings::Get().screenWidth = 800;
  Settings::Get().platform = engine::RuntimePlatform::WindowsEditor;
  Application::SetTargetFrameRate(30);
  Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  Application::OpenURL("https://example.org");
  Settings::Reset();

  EXPECT_EQ(Application::identifier(), "com.example.app");
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_FALSE(Application::isEditor());
  EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::systemLanguage(), "English");
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_EQ(Screen::dpi(), 420.0f);
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 0, 1920, 1080));
  EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
  EXPECT_TRUE(Application::openedUrls().empty());
}

TEST_F(ApplicationTest, SafeAreaFollowsTheScreenUnlessSet) {
  Settings::Get().screenWidth = 1280;
  Settings::Get().screenHeight = 720;
  // With no safe area set, it is worked out from the current size at the time of asking: 1280 by
  // 720 gives (0, 0, 1280, 720).
  EXPECT_EQ(Screen::safeArea(), engine::Rect(0, 0, 1280, 720));
  Settings::Get().safeArea = engine::Rect(44, 0, 1192, 700);
  EXPECT_EQ(Screen::safeArea(), engine::Rect(44, 0, 1192, 700));
}

TEST_F(ApplicationTest, OnlyPhonesAreMobile) {
  using P = engine::RuntimePlatform;
  for (auto [platform, mobile] : {std::pair{P::Android, true}, std::pair{P::IPhonePlayer, true},
                                  std::pair{P::WindowsEditor, false}, std::pair{P::OSXEditor, false},
                                  std::pair{P::LinuxEditor, false}, std::pair{P::WindowsPlayer, false},
                                  std::pair{P::LinuxPlayer, false}}) {
    Settings::Get().platform = platform;
    EXPECT_EQ(Application::isMobilePlatform(), mobile) << static_cast<int>(platform);
  }
}

TEST_F(ApplicationTest, OpenUrlIsRecordedAndTraced) {
  Application::OpenURL("https://example.org/app?id=1");
  Application::OpenURL("mailto:help@example.org");
  EXPECT_EQ(Application::openedUrls(),
            (std::vector<std::string>{"https://example.org/app?id=1", "mailto:help@example.org"}));
  EXPECT_TRUE(engine::Log::Contains("url", "https://example.org/app?id=1"));
}

TEST_F(ApplicationTest, QuitIsRecordedAndStopsTheWorld) {
  Application::Quit();  // no world: only recorded
  EXPECT_TRUE(Application::quitCalled());
  engine::World world;
  Settings::Get().persistentDataPath = dir_ / "data";
  // The Quit made before this world existed does not carry over to it; only a call made while the
  // world is there stops it.
  EXPECT_FALSE(world.quitRequested());
  Application::Quit();
  EXPECT_TRUE(world.quitRequested());
}

TEST_F(ApplicationTest, CommandLineSettingsAreParsedOrRefused) {
  EXPECT_TRUE(Settings::Apply("screenWidth", "1280"));
  EXPECT_TRUE(Settings::Apply("platform", "IPhonePlayer"));
  EXPECT_TRUE(Settings::Apply("isEditor", "true"));
  EXPECT_TRUE(Settings::Apply("internetReachability", "NotReachable"));
  // Four comma-separated numbers, where fractions are accepted.
  EXPECT_TRUE(Settings::Apply("safeArea", "10,20,1260,680.5"));
  // Roots are separated by colons, so this one string becomes two paths.
  EXPECT_TRUE(Settings::Apply("resourceRoots", "/a:/b"));
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Application::platform(), engine::RuntimePlatform::IPhonePlayer);
  EXPECT_TRUE(Application::isEditor());
  EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::NotReachable);
  EXPECT_EQ(Screen::safeArea(), engine::Rect(10, 20, 1260, 680.5f));
  EXPECT_EQ(Settings::Get().resourceRoots, (std::vector<fs::path>{"/a", "/b"}));

  // Taken by value, so it keeps the accepted settings for comparison after the refused ones have
  // been tried.
  const AppSettings before = Settings::Get();
  // Covers a word for a number, a negative size, a trailing unit, an unknown platform, a boolean
  // other than true or false, a rectangle with three parts and an unknown name.
  for (auto [name, value] : {std::pair{"screenWidth", "wide"}, std::pair{"screenWidth", "-5"},
                             std::pair{"screenHeight", "720px"}, std::pair{"platform", "Toaster"},
                             std::pair{"isEditor", "yes"}, std::pair{"safeArea", "1,2,3"},
                             std::pair{"noSuchSetting", "1"}}) {
    SCOPED_TRACE(std::string(name) + "=" + value);
    // Emptied for each case, so that every refusal has to write a log line of its own.
    engine::Log::Clear();
    EXPECT_FALSE(Settings::Apply(name, value));
    EXPECT_FALSE(engine::Log::Lines().empty());
  }
  // A refused value leaves the earlier one in place: the width is still 1280 after "wide" and
  // "-5".
  EXPECT_EQ(Screen::width(), before.screenWidth);
  EXPECT_EQ(Screen::height(), before.screenHeight);
  EXPECT_EQ(Application::platform(), before.platform);
  EXPECT_EQ(Screen::safeArea(), before.safeArea);
}

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  const std::string first = SystemInfo::deviceUniqueIdentifier();
  // The id is 32 lowercase hexadecimal digits; the file holds the same text plus a newline.
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);

  // A later run (fresh settings, same data folder) reads the same id back.
  Settings::Reset();
  Settings::Get().persistentDataPath = dir_ / "data";
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
  EXPECT_EQ(ReadRaw(dir_ / "data" / "device-id"), first + "\n");

  // Another device (another data folder) gets another id.
  Settings::Reset();
  Settings::Get().persistentDataPath = dir_ / "other";
  EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), first);

  // A damaged file is replaced by a fresh id.
  Settings::Reset();
  Settings::Get().persistentDataPath = dir_ / "data";
  // The temporary stream is closed at the end of this statement, so the damaged text is on disk
  // before the id is asked for.
  std::ofstream(dir_ / "data" / "device-id") << "not-an-id";
  const std::string remade = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(remade.size(), 32u);
  EXPECT_NE(remade, first);
  EXPECT_EQ(ReadRaw(dir_ / "data" / "device-id"), remade + "\n");

  // An id given as a setting wins over the one stored in the file.
  ASSERT_TRUE(Settings::Apply("deviceUniqueIdentifier", "test-device"));
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "test-device");
}

TEST_F(ApplicationTest, AFreshInstallsIdComesFromTheSeed) {
  // Each call uses a folder that has no id file yet, so the id must be made and not read. The seed
  // is set first because the id is derived from it.
  auto freshInstall = [&](uint32_t seed, const char* folder) {
    engine::Random::InitState(seed);
    Settings::Reset();
    Settings::Get().persistentDataPath = dir_ / folder;
    return SystemInfo::deviceUniqueIdentifier();
  };
  const std::string first = freshInstall(5, "a");
  // The first draw after the id is made; the second run with seed 5 must arrive at the same
  // number.
  const int drawAfter = engine::Random::Range(0, 1 << 30);
  EXPECT_EQ(freshInstall(5, "b"), first);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), drawAfter) << "the id leaves the shared source alone";
  EXPECT_NE(freshInstall(6, "c"), first);
}

TEST_F(ApplicationTest, DataFolderDefaultsUnderTheUsersDataDirectory) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
  // the variable.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  // An empty path switches to the default, which is the user's data directory followed by the
  // identifier.
  Settings::Get().persistentDataPath.clear();
  Settings::Get().identifier = "org.test.game";

  // These checks are EXPECT and not ASSERT, so a failure does not return early and skip restoring
  // the variable below.
  EXPECT_EQ(engine::Files::PersistentDataPath(), dir_ / "org.test.game");
  EXPECT_EQ(Application::persistentDataPath(), dir_ / "org.test.game");
  EXPECT_EQ(engine::Files::CachePath(), dir_ / "org.test.game" / "AppCache");
  EXPECT_TRUE(fs::is_directory(dir_ / "org.test.game" / "AppCache"));

  // A variable that was not set before is removed again, since set-but-empty is a different state.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

TEST_F(ApplicationTest, FilesAreReplacedWholeAndFailuresSaySo) {
  using engine::Files;
  // Neither "deep" nor "er" exists yet, so the write has to create the parent folders.
  fs::path file = dir_ / "deep" / "er" / "state.bin";
  ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("old")));
  // Holds a zero, the highest byte value and a newline, which would show any treatment of the data
  // as text.
  const std::vector<uint8_t> bytes = {0, 1, 255, '\n'};
  ASSERT_TRUE(Files::WriteAtomic(file, std::span<const uint8_t>(bytes)));
  EXPECT_EQ(Files::ReadBytes(file), bytes);
  // One entry in the folder means that no temporary file is left beside the target after two
  // writes.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

  EXPECT_FALSE(Files::ReadText(dir_ / "missing.txt"));
  EXPECT_TRUE(engine::Log::Contains("log", "missing.txt"));

  EXPECT_TRUE(Files::DeleteDirectory(dir_ / "deep"));
  EXPECT_FALSE(Files::Exists(file));
  // Deleting what is not there counts as success, because the wanted state already holds.
  EXPECT_TRUE(Files::DeleteFile(dir_ / "never-was"));
}

}  // namespace
