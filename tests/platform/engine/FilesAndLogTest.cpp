/*
 * Checks the limits of the file helpers and of the log: unreadable paths, oversized files, long
 * names, long texts and very many lines. File failures come back as empty results, with the reason
 * in the caller's error string or, without one, in the log. The log is shared by the whole process
 * and can also send lines to a sink or to standard error, so the fixture clears it before each
 * test and turns those outputs off afterwards.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/LogExcerpt.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {

class FilesAndLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/cf-files-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    engine::Settings::Reset();
    engine::Settings::Get().persistentDataPath = dir_ / "data";
    engine::Log::Clear();
  }
  void TearDown() override {
    engine::Log::SetProblemsToStderr(false);
    engine::Log::SetTracing(false);
    // A sink set by a test refers to that test's local vector, which is gone by now, so it must be
    // dropped before anything else is logged.
    engine::Log::SetSink(nullptr);
    engine::Settings::Reset();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(FilesAndLogTest, ReadsOfWhatIsNoFileFailAsResults) {
  fs::create_directories(dir_ / "folder");
  // Opening a pipe for reading normally waits for a writer, so the helper has to notice that this
  // is no regular file or the test would hang.
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
  for (const char* name : {"folder", "pipe", "missing"}) {
    std::string error;
    EXPECT_FALSE(Files::ReadText(dir_ / name, &error)) << name;  // never throws, never blocks
    EXPECT_FALSE(error.empty()) << name;
    // No error string is passed here, which is why the reason is expected in the log below.
    EXPECT_FALSE(Files::ReadBytes(dir_ / name)) << name;
  }
  EXPECT_TRUE(engine::Log::Contains("log", "it is a folder")) << "without `error`, the log says it";
}

TEST_F(FilesAndLogTest, AReadTakesNoFileLargerThanTheCapOfItsKind) {
  const fs::path file = dir_ / "settings.json";
  // The cap is inclusive: 1000 bytes are read, 1001 are refused, and an empty file is a valid
  // result and not a failure.
  for (size_t size : {size_t{0}, size_t{1000}, size_t{1001}, size_t{100000}}) {
    SCOPED_TRACE(size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
    std::string error;
    const auto text = Files::ReadText(file, 1000, &error);
    EXPECT_EQ(text.has_value(), size <= 1000);
    if (text) EXPECT_EQ(text->size(), size);
    else EXPECT_NE(error.find("larger than the 1000 bytes"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadBytes(file, 1000).has_value(), size <= 1000);
  }
}

TEST_F(FilesAndLogTest, OutsideTextsAreCutToAnExcerptThatNamesTheirLength) {
  EXPECT_EQ(engine::LogExcerpt("No fill"), "No fill");
  const std::string huge(size_t{16} << 20, 'e');
  EXPECT_EQ(engine::LogExcerpt(huge), std::string(300, 'e') + "... [16777216 bytes in all]");
  // 299 letters and two characters of two bytes each make 303 bytes. A cut at 300 would split the
  // first of these characters, so it moves back to 299.
  EXPECT_EQ(engine::LogExcerpt(std::string(299, 'a') + "\u00e9\u00e9"), std::string(299, 'a') + "... [303 bytes in all]")
      << "never half a character";
  // A line that holds such a text whole is cut by the log itself: the kept lines stay small.
  for (int i = 0; i < 50; ++i) engine::Log::Error("load failed: " + huge);
  size_t kept = 0;
  for (const auto& line : engine::Log::Lines()) kept += line.text.size();
  // Kept whole, the 50 lines would take about 800 MB; the bound here is 250,000 bytes.
  EXPECT_LT(kept, size_t{50} * 5000);
  EXPECT_TRUE(engine::Log::Contains("log", "load failed: eeee"));
  // The prefix "load failed: " adds 13 bytes to the 16777216 of the text.
  EXPECT_TRUE(engine::Log::Contains("log", "... [16777229 bytes in all]"));
}

TEST_F(FilesAndLogTest, ADeviceIdFileThatIsAFolderStillGivesAnId) {
  // The folder is not empty, so it can't simply be overwritten by a file; the id must be given
  // even when it can't be stored there.
  fs::create_directories(dir_ / "data" / "device-id" / "inside");
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier().size(), 32u);
}

TEST_F(FilesAndLogTest, TemporariesStayWithinTheFileSystemsNameLimit) {
  // The name already uses all 255 bytes, so a temporary name made by adding a suffix would be too
  // long to create.
  const fs::path longest = dir_ / std::string(255, 'n');
  EXPECT_LE(Files::TemporaryFor(longest).filename().string().size(), 255u);
  EXPECT_NE(Files::TemporaryFor(longest), Files::TemporaryFor(longest)) << "unique";
  ASSERT_TRUE(Files::WriteAtomic(longest, std::string_view("kept")));
  EXPECT_EQ(Files::ReadText(longest), "kept");
}

TEST_F(FilesAndLogTest, TheKeptLogIsARingOfTheNewestLines) {
  for (int i = 0; i < 50000; ++i) engine::Log::Info("line " + std::to_string(i));
  const auto lines = engine::Log::Lines();
  EXPECT_LE(lines.size(), 20000u);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text, "line 49999");
  EXPECT_EQ(lines.front().text, "line " + std::to_string(50000 - lines.size()));
}

TEST_F(FilesAndLogTest, ProblemsGoToStandardErrorWithoutTheTrace) {
  engine::Log::SetProblemsToStderr(true);
  testing::internal::CaptureStderr();
  engine::Log::Info("all is well");
  engine::Log::Warning("the disk is nearly full");
  engine::Log::Error("the save failed");
  engine::Log::Trace("scene", "loaded Logo");
  const std::string err = testing::internal::GetCapturedStderr();
  // Only the warning and the error appear; the info line and the trace line are left out.
  EXPECT_EQ(err, "0.00 log warning: the disk is nearly full\n0.00 log error: the save failed\n");
}

TEST_F(FilesAndLogTest, TheTracedLogSaysEachLinesLevel) {
  std::vector<std::string> printed;
  engine::Log::SetSink([&](const std::string& line) { printed.push_back(line); });
  engine::Log::SetTracing(true);
  engine::Log::Info("all is well");
  engine::Log::Warning("the disk is nearly full");
  engine::Log::Error("the save failed");
  engine::Log::Trace("scene", "loaded Logo");
  // Lines from Info, Warning and Error carry "log" and their level, while a Trace line has just
  // its own category.
  EXPECT_EQ(printed, (std::vector<std::string>{"0.00 log info: all is well", "0.00 log warning: the disk is nearly full",
                                               "0.00 log error: the save failed", "0.00 scene loaded Logo"}));
}

}  // namespace
