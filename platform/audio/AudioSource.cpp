/*
 * Plays are pure bookkeeping here: one main voice and a list of one-shots, each with a position in
 * seconds. Starting either kind passes through Record, which adds to the shared play list and the
 * trace, and then through Track, which gets the source advanced each frame. Advance moves the
 * voices and drops the finished ones. Pausing is one flag for the whole source, so it holds the
 * main voice and the one-shots together.
 */
#include "audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "audio/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Float frame times summed over a clip's length drift by far less than this.
constexpr double kEndSlack = 1e-6;

std::string Volume(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (mainPlaying_) EndMain("stop");
  clip_ = std::move(clip);
}

// NaN is caught first because std::clamp would pass it through.
void AudioSource::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("Audio source on '" + gameObject().name + "' has no clip to play");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("Cannot play a disabled audio source on '" + gameObject().name + "'");
    return;
  }
  StartPlay();
}

void AudioSource::StartPlay() {
  // While mainPlaying_ is true this pointer is set; Advance and EndMain dereference it without a
  // check.
  playingClip_ = clip_;
  position_ = 0;
  mainPlaying_ = true;
  paused_ = false;
  Record(*clip_, volume_, false, loop);
  AudioSystem::Get().Track(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot on '" + gameObject().name + "' without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("Cannot play a disabled audio source on '" + gameObject().name + "'");
    return;
  }
  // Recorded before the clip is moved into the voice. The scale has no upper limit: volume 0.5 at
  // scale 3 is logged as 1.50.
  Record(*clip, volume_ * std::max(0.0f, volumeScale), true, false);
  oneShots_.push_back({std::move(clip), 0});
  AudioSystem::Get().Track(*this);
}

void AudioSource::Stop() {
  if (mainPlaying_) EndMain("stop");
  if (!oneShots_.empty()) {
    for (const Voice& v : oneShots_) Log::Trace("sound", "stop " + v.clip->path() + " obj=" + gameObject().name);
    oneShots_.clear();
  }
  paused_ = false;
  position_ = 0;
}

void AudioSource::EndMain(const char* how) {
  // Traced first, since the path comes from the clip released below.
  Log::Trace("sound", std::string(how) + " " + playingClip_->path() + " obj=" + gameObject().name);
  mainPlaying_ = false;
  playingClip_.reset();
  position_ = 0;
}

void AudioSource::Pause() {
  if (mainPlaying_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return (mainPlaying_ || !oneShots_.empty()) && !paused_; }

void AudioSource::SetTime(double seconds) {
  // The limit is the playing clip's length, or the assigned clip's when idle; with neither, the
  // position becomes 0.
  const AudioClip* c = mainPlaying_ ? playingClip_.get() : clip_.get();
  double len = c ? c->length() : 0.0;
  position_ = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, len);
}

float AudioSource::effectiveVolume() const {
  if (mute) return 0.0f;
  float g = outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.0f;
  return volume_ * g * AudioListener::volume();
}

void AudioSource::OnEnable() {
  // Goes straight to StartPlay, so a source without a clip stays silent instead of logging Play's
  // warning.
  if (playOnAwake && clip_) StartPlay();
}

void AudioSource::OnDisable() { Stop(); }

// With nothing left to stop, Stop writes no trace, so running it again after OnDisable adds no
// second line.
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Advance(double seconds) {
  if (paused_) return;
  // A negative pitch counts as 0, so positions never run backwards. One-shots use the same step.
  double step = seconds * std::max(0.0f, pitch);
  if (mainPlaying_) {
    double len = playingClip_->length();
    position_ += step;
    if (position_ >= len - kEndSlack) {
      if (!loop) {
        EndMain("end");
      } else {
        // Keeps the overshoot: at length 2, position 4.5 wraps to 0.5. A zero length is handled
        // apart because fmod by 0 gives NaN.
        position_ = len > 0 ? std::fmod(position_, len) : 0.0;
        // A position just short of the end, such as 1.9999995 of 2, survives fmod unchanged and
        // must still wrap.
        if (position_ >= len - kEndSlack) position_ = 0;
      }
    }
  }
  for (Voice& v : oneShots_) v.position += step;
  // One-shots run out without an "end" trace line; only the main voice writes one.
  std::erase_if(oneShots_, [](const Voice& v) { return v.position >= v.clip->length() - kEndSlack; });
}

std::string AudioSource::GroupName() const { return outputAudioMixerGroup ? outputAudioMixerGroup->name() : ""; }

void AudioSource::Record(const AudioClip& clip, float volume, bool oneShot, bool looped) {
  std::string group = GroupName();
  AudioSystem::Get().plays.push_back({Time::time(), clip.path(), gameObject().name, volume, group, oneShot, looped});
  std::string line = "play " + clip.path() + " group=" + (group.empty() ? "-" : group) + " vol=" + Volume(volume) +
                     " obj=" + gameObject().name;
  if (oneShot) line += " oneshot";
  if (looped) line += " loop";
  Log::Trace("sound", line);
}

const std::vector<AudioPlay>& AudioLog::Plays() { return AudioSystem::Get().plays; }

size_t AudioLog::Count(const std::string& clipPath) {
  const auto& p = AudioSystem::Get().plays;
  return static_cast<size_t>(std::count_if(p.begin(), p.end(), [&](const AudioPlay& a) { return a.clip == clipPath; }));
}

void AudioLog::Clear() { AudioSystem::Get().plays.clear(); }

}  // namespace engine
