/*
 * Drives a video player through preparing, playing, pausing, looping and failing in frames of 0.1
 * s. The fixture subscribes to the player's three events and writes them as strings into one list,
 * which the tests compare with the expected order. Lengths and scripted errors come from
 * VideoLibrary, so no real video is needed. Preparing takes one frame, which the frame counts have
 * to allow for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "media/VideoPlayer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    world_.SetFrameSeconds(0.1);
    // The test's name is part of the directory name, so that tests of this fixture do not share
    // files and TearDown removes only its own.
    dir_ = fs::temp_directory_path() / ("cf_video_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    file_ = (dir_ / "Rewarded.mp4").string();
    // Only the existence of the file matters to these tests; its text is never played as a video.
    std::ofstream(file_) << "not really a video";
    player_ = GameObject::Create("video")->AddComponent<VideoPlayer>();
    player_->playOnAwake = false;
    events_ += player_->prepareCompleted.Subscribe([this](VideoPlayer&) { Seen("prepared"); });
    events_ += player_->loopPointReached.Subscribe([this](VideoPlayer&) { Seen("end"); });
    events_ += player_->errorReceived.Subscribe([this](VideoPlayer&, const std::string& m) { Seen("error " + m); });
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every event must come on the test's (main) thread, inside a frame.
  void Seen(std::string what) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread_);
    EXPECT_NE(world_.phase(), FramePhase::Idle) << what;
    seen_.push_back(std::move(what));
  }

  World world_;
  fs::path dir_;
  std::string file_;
  VideoPlayer* player_ = nullptr;
  Connections events_;
  std::vector<std::string> seen_;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(VideoTest, PlaysForItsLengthThenReachesTheEnd) {
  // The length is registered under the same string the player gets as url, prefix included.
  VideoLibrary::SetLength("file://" + file_, 1.0);
  player_->url = "file://" + file_;
  player_->Play();
  EXPECT_FALSE(player_->isPlaying()) << "preparing takes until the next frame";
  world_.Step();
  EXPECT_EQ(seen_, (std::vector<std::string>{"prepared"}));
  EXPECT_TRUE(player_->isPlaying());
  EXPECT_TRUE(player_->isPrepared());
  EXPECT_EQ(player_->length(), 1.0);
  // The step before only prepared the video and left its time at 0. Nine frames then give 0.9 s
  // and the tenth reaches the length of 1 s.
  world_.StepFrames(9);
  EXPECT_TRUE(player_->isPlaying());
  EXPECT_NEAR(player_->time(), 0.9, 1e-4);
  world_.Step();
  EXPECT_FALSE(player_->isPlaying());
  // Twenty more frames show that the end is reported once and not repeated.
  world_.StepFrames(20);
  EXPECT_EQ(seen_, (std::vector<std::string>{"prepared", "end"}));
}

TEST_F(VideoTest, LengthDefaultsAndLoopingReachesTheEndEachLap) {
  player_->url = file_;
  player_->isLooping = true;
  player_->Prepare();
  world_.Step();
  EXPECT_EQ(player_->length(), VideoLibrary::kDefaultLength);
  EXPECT_FALSE(player_->isPlaying());
  player_->Play();
  // A lap of the default length takes 50 frames, 5 s. 105 frames are two laps and 0.5 s, so the
  // end is heard twice and the time has wrapped to 0.5.
  world_.StepFrames(2 * 50 + 5);
  EXPECT_TRUE(player_->isPlaying());
  EXPECT_NEAR(player_->time(), 0.5, 1e-3);
  EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "end"), 2);
}

TEST_F(VideoTest, PauseHoldsAndStopUnloads) {
  VideoLibrary::SetDefaultLength(2);
  player_->url = file_;
  player_->Play();
  // One frame to prepare and five of playing put the time at 0.5 s, where Pause holds it.
  world_.StepFrames(6);
  player_->Pause();
  world_.StepFrames(50);
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_TRUE(player_->isPaused());
  EXPECT_NEAR(player_->time(), 0.5, 1e-4);
  player_->Play();
  // Playing resumes from 0.5 s and gets to about 1.5 s, short of the length of 2 s, so Stop comes
  // before any end event.
  world_.StepFrames(10);
  EXPECT_TRUE(player_->isPlaying());
  player_->Stop();
  EXPECT_FALSE(player_->isPlaying());
  EXPECT_FALSE(player_->isPrepared());
  EXPECT_EQ(player_->time(), 0);
  world_.StepFrames(30);
  EXPECT_EQ(std::count(seen_.begin(), seen_.end(), "end"), 0);

  // Stop dropped the prepared video, so this Play has to prepare again and runs only after the
  // next step.
  player_->Play();
  world_.Step();
  EXPECT_TRUE(player_->isPlaying());
  player_->gameObject().SetActive(false);
  EXPECT_FALSE(player_->isPlaying()) << "deactivating stops it";
}

TEST_F(VideoTest, FailuresRaiseTheErrorAndNeverPlay) {
  struct Case {
    std::string url;
    std::string message;  // part of the error text
  } cases[] = {
      {"", "No video url"},
      {(dir_ / "missing.mp4").string(), "missing.mp4"},
      {"file://" + (dir_ / "gone.mp4").string(), "gone.mp4"},
      {"scripted", "decoder broke"},
  };
  // A scripted error is tied to a url and needs no file behind it; its message must come through
  // in the event and the log.
  VideoLibrary::SetError("scripted", "decoder broke");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    seen_.clear();
    player_->url = c.url;
    player_->Play();
    world_.StepFrames(3);
    // Three frames have passed, yet there is exactly one event: the error is not repeated, and
    // neither a prepared nor an end event joins it.
    ASSERT_EQ(seen_.size(), 1u);
    EXPECT_NE(seen_[0].find("error"), std::string::npos);
    EXPECT_NE(seen_[0].find(c.message), std::string::npos);
    EXPECT_TRUE(Log::Contains("log", c.message));
    EXPECT_FALSE(player_->isPrepared());
    EXPECT_FALSE(player_->isPlaying());
  }
}

// The check for an existing file applies to local paths, with or without the file prefix; an https
// url prepares in one step like the others.
TEST_F(VideoTest, RemoteUrlNeedsNoLocalFile) {
  player_->url = "https://cdn.example/v.mp4";
  player_->Play();
  world_.Step();
  EXPECT_TRUE(player_->isPlaying());
}

}  // namespace
