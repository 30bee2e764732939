/*
 * Models playback as a small state machine of flags and a clock. Prepare only marks the player and
 * tracks it; the next Advance finishes the preparation, and later ones move time_. Play may be
 * called before that, in which case playWhenPrepared_ remembers the request. Stop clears every
 * flag, which also cancels a pending preparation.
 */
#include "media/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "media/MediaSystem.h"

namespace engine {

namespace {
constexpr double kVideoEndSlack = 1e-6;

// A local file to read, or nothing for a url that names no local file.
std::optional<std::filesystem::path> LocalFile(const std::string& url) {
  constexpr std::string_view kFile = "file://";
  if (url.rfind(kFile, 0) == 0) return std::filesystem::path(url.substr(kFile.size()));
  if (url.find("://") != std::string::npos) return std::nullopt;
  return std::filesystem::path(url);
}
}  // namespace

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  preparing_ = true;
  MediaSystem::Get().Track(*this);
}

void VideoPlayer::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Cannot play a disabled video player on '" + gameObject().name + "'");
    return;
  }
  // Resuming leaves time_ alone, so playback goes on from where it paused.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (playing_) return;
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  playing_ = true;
  time_ = 0;
  MediaSystem::Get().Track(*this);
}

void VideoPlayer::Pause() {
  if (playing_) paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = paused_ = preparing_ = prepared_ = playWhenPrepared_ = false;
  time_ = 0;
  length_ = 0;
}

void VideoPlayer::OnEnable() {
  if (playOnAwake && !url.empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::FinishPrepare() {
  preparing_ = false;
  MediaSystem& media = MediaSystem::Get();
  std::string error;
  // A table error is reported before the disk is looked at. An entry without an error does not
  // replace the check for a local file.
  auto entry = media.videos.find(url);
  if (url.empty()) {
    error = "No video url set";
  } else if (entry != media.videos.end() && !entry->second.error.empty()) {
    error = entry->second.error;
  } else if (auto file = LocalFile(url)) {
    // With an error code the check reports failure as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) error = "Cannot read video file " + file->string();
  }
  if (!error.empty()) {
    playWhenPrepared_ = false;
    Log::Error("Video player on '" + gameObject().name + "': " + error);
    errorReceived.Raise(*this, error);
    return;
  }
  prepared_ = true;
  // The length is copied here, so later table changes reach this player only after Stop and a new
  // prepare.
  length_ = entry != media.videos.end() ? entry->second.length : media.defaultVideoLength;
  // Cleared before handlers run, so one request starts at most one play.
  bool play = std::exchange(playWhenPrepared_, false);
  prepareCompleted.Raise(*this);
  // A handler may have stopped, played or deactivated it.
  if (play && prepared_ && !playing_ && isActiveAndEnabled()) Play();
}

void VideoPlayer::Advance(double seconds) {
  if (preparing_) {
    // This step's time is not played, so a play started here begins at exactly 0.
    FinishPrepare();
    return;
  }
  if (!playing_ || paused_) return;
  time_ += seconds * std::max(0.0f, playbackSpeed);
  if (time_ < length_ - kVideoEndSlack) return;
  if (isLooping) {
    // Carries the overshoot into the next lap: with length 5, a time of 5.2 becomes 0.2.
    time_ = length_ > 0 ? std::fmod(time_, length_) : 0.0;
  } else {
    time_ = length_;
    playing_ = false;
  }
  // Raised once the state is settled, so a handler may call Play again after a finished play.
  loopPointReached.Raise(*this);
}

void VideoLibrary::SetLength(const std::string& url, double seconds) {
  MediaSystem::Get().videos[url].length = std::max(0.0, seconds);
}

void VideoLibrary::SetDefaultLength(double seconds) { MediaSystem::Get().defaultVideoLength = std::max(0.0, seconds); }

void VideoLibrary::SetError(const std::string& url, std::string message) {
  // Creates the entry with the default length when the url is new.
  auto& e = MediaSystem::Get().videos[url];
  // An empty message is replaced because FinishPrepare takes an empty error to mean no failure.
  e.error = message.empty() ? "Video could not be prepared" : std::move(message);
}

void VideoLibrary::Clear() {
  MediaSystem& m = MediaSystem::Get();
  m.videos.clear();
  m.defaultVideoLength = VideoLibrary::kDefaultLength;
}

}  // namespace engine
