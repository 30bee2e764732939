/*
 * Runs the real program as a child process and checks how it ends when it receives stop signals.
 * Start spawns it with output and errors going to files in a temporary folder, WaitForTheAnswers
 * polls its saved preferences until play is under way, the test sends signals, and Wait collects
 * the exit status and then the trace. The pid field ties these together: it is positive while a
 * child may need cleaning up and -1 otherwise. The built program's path and the CF_RESOURCES
 * variable must be provided from outside.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TimingScale.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which lets callers poll for files the child
// has not written yet.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A final newline does not produce an extra empty element, so back() is the last line written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The program played by the built-in player on the wall clock, its trace going to a file, as
// a shell's `candy-factory --trace > file &` would run it.
class StopSignalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/cf-stop-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    // The check matters: kill with -1 would signal all processes this user may signal. After Wait,
    // pid is -1 and there is nothing left to end.
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  void Start() {
    const char* resources = std::getenv("CF_RESOURCES");
    ASSERT_NE(resources, nullptr);
    std::vector<std::string> args = {CANDY_FACTORY_PATH, "--autoplay", "--realtime", "--trace", "--seconds", "600",
                                     "--data-dir", (dir / "data").string(), "--resources", resources};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must stay unchanged until the spawn;
    // the list has to end with a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // O_TRUNC empties the file on each start, so a later run in the same folder does not inherit
    // the earlier trace.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (dir / "trace").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The three stop signals arrive as they would from a shell, whatever this process does with them.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&defaults, s);
    // A signal ignored by this process would stay ignored in the child, so the three are set back
    // to their defaults. The set has no effect without the flag on the next line.
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    ASSERT_EQ(posix_spawn(&pid, argv[0], &files, &attr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
  }

  std::optional<nlohmann::json> Prefs() const {
    // Parsing with exceptions off turns a missing, empty or half-written file into a discarded
    // value, returned here as nullopt so that the caller can try again.
    auto doc = nlohmann::json::parse(ReadText(dir / "data" / "prefs.json"), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
  }

  // Waits until the child has answered the first-run windows and played a little more, so
  // the stop comes in the middle of a session.
  void WaitForTheAnswers() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(ScaledSeconds(60));
    for (;;) {
      auto prefs = Prefs();
      // Searches the whole document as text, so it does not matter which section holds the key.
      if (prefs && prefs->dump().find("\"TERMSOFUSE_ANSWERED\"") != std::string::npos) break;
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no answers saved: " << ReadText(dir / "err");
      int status = 0;
      // With WNOHANG, 0 means the child is still running; any other result stops the wait at once
      // instead of at the deadline.
      ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the program ended early: " << ReadText(dir / "err");
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
  }

  int Wait() {
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    pid = -1;
    // Read after the child has ended, so the trace is complete.
    trace = Lines(ReadText(dir / "trace"));
    return status;
  }

  fs::path dir;
  pid_t pid = -1;
  std::vector<std::string> trace;
};

TEST_F(StopSignalTest, ASignalEndsTheRunAfterItsFrameWithTheTraceAndTheSessionSaved) {
  struct Case {
    int signal;
    const char* name;
  } cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without old preferences the first-run windows appear again, and the wait below cannot be
    // satisfied by the previous case's answers.
    fs::remove_all(dir / "data");
    // A fatal failure inside a helper returns from that helper alone; this wrapper stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(WaitForTheAnswers());
    ASSERT_EQ(::kill(pid, c.signal), 0);
    const int status = Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, not by the game";
    // The shell's convention for a run ended by a signal: SIGTERM is 15 and gives 143, SIGINT 130,
    // SIGHUP 129.
    EXPECT_EQ(WEXITSTATUS(status), 128 + c.signal);

    ASSERT_GE(trace.size(), 2u);
    EXPECT_TRUE(std::regex_match(trace.front(), std::regex(R"(0\.00 app seed \d+)"))) << trace.front();
    std::smatch stop;
    ASSERT_TRUE(std::regex_match(trace.back(), stop,
                                 std::regex(R"([0-9.]+ app stopped after (\d+) frames by )" + std::string(c.name))))
        << trace.back();
    EXPECT_NE(ReadText(dir / "trace").find("autoplay tap TermsAcceptButton"), std::string::npos);

    // Play time reaches the file up to the last frame, not only to the last whole second.
    const double played = std::stod(stop[1]) / 60.0;
    auto prefs = Prefs();
    ASSERT_TRUE(prefs);
    ASSERT_TRUE((*prefs)["floats"].contains("Common.TotalSessionTimer")) << prefs->dump();
    // The tolerance is three frames at 60 per second. A stop after 90 frames means 1.5 seconds
    // played, so a timer saved at the last whole second, 1.0, would fail.
    EXPECT_NEAR((*prefs)["floats"]["Common.TotalSessionTimer"].get<double>(), played, 0.05);
  }
}

TEST_F(StopSignalTest, ASecondSignalEndsTheProgramAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_NO_FATAL_FAILURE(WaitForTheAnswers());
  // Held still, the program finds both signals waiting when it goes on: one asks, the other insists.
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  int status = 0;
  // WUNTRACED makes waitpid report the stop; without it the call would wait for the child to end.
  // Both signals are sent once the child is known to be still.
  ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ASSERT_EQ(::kill(pid, SIGHUP), 0);
  ASSERT_EQ(::kill(pid, SIGCONT), 0);
  status = Wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  // Which of the two pending signals is delivered first is not fixed, so either may be the one
  // that ends the program.
  EXPECT_TRUE(WTERMSIG(status) == SIGTERM || WTERMSIG(status) == SIGHUP) << WTERMSIG(status);
}

}  // namespace
