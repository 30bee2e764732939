#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

/// Plays a video file. Headless there are no frames: a prepared video has a length (from
/// `VideoLibrary`) and a play lasts that long in scaled game time × `playbackSpeed`.
/// Preparing completes, or fails, at the start of the next frame; every event is raised
/// on the main thread during a frame. Deactivating the object stops it.
class VideoPlayer : public Behaviour {
 public:
  /// A file path or a "file://" URL; other schemes are not read.
  std::string url;
  bool isLooping = false;
  float playbackSpeed = 1.0f;
  /// Plays each time the object becomes active, when a url is set.
  bool playOnAwake = true;

  void Prepare();
  /// Prepares first when needed, then plays from the start; after Pause, goes on.
  void Play();
  void Pause();
  /// Ends the play and unloads the video: time 0, not prepared.
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  /// Seconds into the video.
  double time() const { return time_; }
  /// Seconds; 0 until prepared.
  double length() const { return length_; }

  Event<VideoPlayer&> prepareCompleted;
  /// The end was reached (each lap when looping).
  Event<VideoPlayer&> loopPointReached;
  Event<VideoPlayer&, const std::string&> errorReceived;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class MediaSystem;
  void Advance(double seconds);
  void FinishPrepare();

  bool preparing_ = false;
  bool prepared_ = false;
  bool playWhenPrepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  double length_ = 0;
};

/// The current world's table of video lengths and scripted failures, by url as set on the player.
class VideoLibrary {
 public:
  static constexpr double kDefaultLength = 5.0;
  static void SetLength(const std::string& url, double seconds);
  /// Length of any video not in the table.
  static void SetDefaultLength(double seconds);
  /// Preparing this url fails with the message.
  static void SetError(const std::string& url, std::string message);
  static void Clear();
};

}  // namespace engine
