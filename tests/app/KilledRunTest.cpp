#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "content/Scenes.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "sdk/AdNetworkKit.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

using nlohmann::json;

// The first value of `saved` (sections as in the preference file) that `store` does not hold.
std::string FirstMissing(const json& saved, const engine::PrefStore& store) {
  for (const auto& [section, entries] : saved.items())
    for (const auto& [key, value] : entries.items()) {
      const bool held = section == "ints"     ? store.GetInt(key, -12345) == value.get<int>()
                        : section == "floats" ? store.GetFloat(key, -12345.f) == value.get<float>()
                                              : store.GetString(key, "<missing>") == value.get<std::string>();
      if (!held) return key;
    }
  return "";
}

class KilledRunTest : public testing_support::WorldFixture {
 protected:
  fs::path prefsFile() const { return dataDir / "prefs.json"; }
  fs::path savedBeforeKill() const { return dataDir / "saved-before-kill.json"; }

  // In a child process: the app's loop with the built-in player, on the data folder as the
  // last run left it. After frame `frames` the saved file is copied aside (nothing may be
  // left unsaved then), and the next frame is killed in the middle of `phase`.
  [[noreturn]] void PlayAndDie(int frames, engine::FramePhase phase) {
    Restart();
    sdk::RunAdNetworksOnGameClock(*world, kSeed);
    content::RegisterContent(*world);
    world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
    world->LoadScene(std::string(content::kFirstScene));
    app::Autoplay autoplay;
    for (int i = 0; i < frames; ++i) {
      autoplay.Update(*world);
      world->Step();
    }
    // Nothing may wait for a later frame: the store is clean and the file holds what it holds.
    if (engine::PlayerPrefs::Store().dirty()) _exit(4);
    std::error_code ec;
    fs::remove(savedBeforeKill(), ec);
    if (fs::exists(prefsFile())) {
      std::ifstream in(prefsFile());
      if (!FirstMissing(json::parse(in), engine::PlayerPrefs::Store()).empty()) _exit(5);
      fs::copy_file(prefsFile(), savedBeforeKill(), ec);
    }
    if (ec) _exit(6);
    world->AddPhaseHook(phase, [] { raise(SIGKILL); });
    autoplay.Update(*world);
    world->Step();
    _exit(3);
  }
};

// A kill after any frame loses nothing saved in it: each start after a kill finds every value
// as the frame before the kill saved it, and plays on from there.
TEST_F(KilledRunTest, EveryStartAfterAKillFindsWhatTheFramesBeforeItSaved) {
  std::mt19937 random(34);  // fixed: the same frames every run
  constexpr std::array phases = {engine::FramePhase::SceneLoad, engine::FramePhase::Update,
                                 engine::FramePhase::Routines, engine::FramePhase::LateUpdate};
  for (int kill = 0; kill < 4; ++kill) {
    const int frames = std::uniform_int_distribution<int>(30, 600)(random);
    const engine::FramePhase phase = phases[std::uniform_int_distribution<size_t>(0, phases.size() - 1)(random)];
    SCOPED_TRACE("kill " + std::to_string(kill) + " after frame " + std::to_string(frames));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayAndDie(frames, phase);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
        << " (4: unsaved after the frame, 5: the file lags the store)";
    if (!fs::exists(savedBeforeKill())) continue;  // nothing saved yet

    std::ifstream in(savedBeforeKill());
    const json saved = json::parse(in);
    engine::Log::Clear();
    const engine::PrefStore store(prefsFile());  // as the next start opens it
    EXPECT_GT(saved.at("ints").size(), 0u);
    EXPECT_EQ(FirstMissing(saved, store), "");
    for (const auto& line : engine::Log::Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
}

}  // namespace
