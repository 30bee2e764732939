#pragma once
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioMixer.h"
#include "engine/Component.h"

namespace engine {

/// Plays clips on an object. Headless, a play lasts the clip's length: the position
/// advances with scaled game time times the pitch at the start of each frame, so a play
/// started during a frame first moves in the next one. A non-looping play then ends by
/// itself; a looping one wraps. Deactivating or destroying the object stops every play.
class AudioSource : public Behaviour {
 public:
  bool loop = false;
  bool mute = false;
  /// Plays when the object becomes active, like a fresh `Play()`.
  bool playOnAwake = true;
  /// Speed of the play position; 0 holds it where it is.
  float pitch = 1.0f;
  /// Null: straight to the listener.
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// Changing the clip stops the current play (one-shots go on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  /// Clamped to 0..1.
  void SetVolume(float volume);

  /// Starts the clip from the beginning (again, when it is already playing). Does nothing,
  /// with a log line, without a clip or on a disabled source.
  void Play();
  /// Plays a clip once on top of whatever plays, at volume × volumeScale; `Stop` ends it too.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  void Stop();
  /// Holds every play where it is; `UnPause` goes on from there and `Play` restarts.
  void Pause();
  void UnPause();

  /// True while the clip or a one-shot plays and the source is not paused.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  /// Position of the clip's play in seconds; 0 when it is not playing.
  double time() const { return position_; }
  /// Moves the play position (clamped to the clip's length).
  void SetTime(double seconds);

  /// volume × mute × group gain × listener volume, for a front end or a test.
  float effectiveVolume() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double position = 0;
  };
  void Advance(double seconds);
  void StartPlay();
  void EndMain(const char* how);
  void Record(const AudioClip& clip, float volume, bool oneShot, bool looped);
  std::string GroupName() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool mainPlaying_ = false;
  bool paused_ = false;
  double position_ = 0;
  std::shared_ptr<AudioClip> playingClip_;
  std::vector<Voice> oneShots_;
};

/// One play as it started.
struct AudioPlay {
  double time = 0;       ///< game time when it started
  std::string clip;      ///< the clip's path
  std::string source;    ///< name of the source's object
  float volume = 1;      ///< the source's volume (× volume scale for a one-shot)
  std::string group;     ///< output group's name; empty when none
  bool oneShot = false;
  bool loop = false;
};

/// Every play started in the current world, in order. Each is also a "sound" trace line.
class AudioLog {
 public:
  static const std::vector<AudioPlay>& Plays();
  /// How many plays of that clip path started.
  static size_t Count(const std::string& clipPath);
  static void Clear();
};

}  // namespace engine
